#include <gtest/gtest.h>

#include <vector>

#include "host/automation.h"
#include "host/clock.h"
#include "host/virtual_keys.h"
#include "host/window.h"

namespace kelvo::win {
namespace {

// These run without a window: only posted and scripted messages flow.
class MessageQueueTest : public testing::Test {
protected:
    void SetUp() override { ResetMessageQueue(); }
    void TearDown() override {
        ResetMessageQueue();
        UseRealClock();
    }

    static MSG Take() {
        MSG msg;
        GetMessage(msg);
        return msg;
    }
};

MSG Message(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return MSG{nullptr, message, wParam, lParam};
}

TEST_F(MessageQueueTest, TranslateAddsTheCharacterOfControlKeysAsTheNextMessage) {
    struct Case {
        int vk;
        WPARAM character;  // 0: none
    };
    const Case cases[] = {{VK_RETURN, 13}, {VK_BACK, 8}, {VK_TAB, 9}, {VK_ESCAPE, 27}, {'A', 0}, {VK_F1, 0}};
    for (const Case& c : cases) {
        ResetMessageQueue();
        PostMessage(Message(WM_KEYDOWN, c.vk));
        PostMessage(Message(WM_KEYUP, c.vk));
        const MSG down = Take();
        ASSERT_EQ(down.message, WM_KEYDOWN);
        TranslateMessage(down);
        if (c.character) {
            const MSG typed = Take();
            EXPECT_EQ(typed.message, WM_CHAR) << c.vk;
            EXPECT_EQ(typed.wParam, c.character) << c.vk;
        }
        EXPECT_EQ(Take().message, WM_KEYUP) << c.vk;
        EXPECT_FALSE(PeekMessage());
    }
}

TEST_F(MessageQueueTest, TranslateIgnoresKeyUps) {
    PostMessage(Message(WM_KEYUP, VK_RETURN));
    TranslateMessage(Take());
    EXPECT_FALSE(PeekMessage());
}

TEST_F(MessageQueueTest, PeekLooksWithoutTaking) {
    EXPECT_FALSE(PeekMessage());
    PostMessage(Message(WM_CHAR, 'x'));
    EXPECT_TRUE(PeekMessage());
    EXPECT_TRUE(PeekMessage());
    EXPECT_EQ(Take().wParam, WPARAM{'x'});
    EXPECT_FALSE(PeekMessage());
}

TEST_F(MessageQueueTest, QuitMessageEndsGetMessage) {
    PostMessage(Message(WM_CHAR, 'x'));
    PostQuitMessage();
    MSG msg;
    EXPECT_TRUE(GetMessage(msg));
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(MessageQueueTest, WithNothingThatCouldArriveGetMessageHandsOutQuit) {
    MSG msg;
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_QUIT);
}

struct Seen {
    unsigned message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<Seen> seen;

LRESULT RecordingProc(HWND, unsigned message, WPARAM wParam, LPARAM lParam) {
    seen.push_back({message, wParam, lParam});
    return 7;
}

TEST_F(MessageQueueTest, DispatchCallsTheRegisteredProcedure) {
    seen.clear();
    ASSERT_TRUE(RegisterClass("KELVO", RecordingProc));
    EXPECT_EQ(DispatchMessage(Message(WM_MOUSEMOVE, 0, MakeLParam(12, 34))), 7);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(LoWord(seen[0].lParam), 12);
    EXPECT_EQ(HiWord(seen[0].lParam), 34);
    EXPECT_FALSE(RegisterClass("KELVO", nullptr));
    EXPECT_EQ(DefWindowProc(nullptr, WM_ERASEBKGND, 0, 0), 0);
}

TEST_F(MessageQueueTest, HeldKeysAndButtonsFollowTheMessages) {
    struct Step {
        MSG msg;
        int vk;
        bool held;
    };
    const Step steps[] = {
        {Message(WM_KEYDOWN, VK_LEFT), VK_LEFT, true},
        {Message(WM_KEYDOWN, VK_LEFT, 1 | (LPARAM{1} << 30)), VK_LEFT, true},
        {Message(WM_KEYUP, VK_LEFT), VK_LEFT, false},
        {Message(WM_LBUTTONDOWN), VK_LBUTTON, true},
        {Message(WM_LBUTTONUP), VK_LBUTTON, false},
        {Message(WM_LBUTTONDBLCLK), VK_LBUTTON, true},
        {Message(WM_LBUTTONUP), VK_LBUTTON, false},
        {Message(WM_RBUTTONDOWN), VK_RBUTTON, true},
        {Message(WM_RBUTTONUP), VK_RBUTTON, false},
        {Message(WM_MBUTTONDOWN), VK_MBUTTON, true},
        {Message(WM_MBUTTONUP), VK_MBUTTON, false},
    };
    for (const Step& step : steps) {
        PostMessage(step.msg);
        EXPECT_EQ((GetAsyncKeyState(step.vk) & 0x8000) != 0, step.held) << step.msg.message;
    }
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(256), 0);
}

std::vector<InputEvent> Script(const char* text) {
    std::vector<InputEvent> events;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, 640, 480, events, error)) << error;
    return events;
}

TEST_F(MessageQueueTest, ScriptedInputArrivesInOrderAtItsTime) {
    SetVirtualClock(5000, 0, 33);
    // Given out of order: events due at the same time keep their script order.
    ScheduleInput(Script("250 keyup LEFT\n100 text ab\n0 keydown LEFT\n100 text c"));
    ASSERT_TRUE(InputPending());

    ASSERT_TRUE(PeekMessage());  // script time starts here, at 5000
    EXPECT_EQ(Take().message, WM_KEYDOWN);
    EXPECT_TRUE(GetAsyncKeyState(VK_LEFT) & 0x8000);
    EXPECT_FALSE(PeekMessage());

    AdvanceVirtualClock(99);
    EXPECT_FALSE(PeekMessage());
    AdvanceVirtualClock(1);
    ASSERT_TRUE(PeekMessage());
    EXPECT_EQ(Take().wParam, WPARAM{'a'});
    EXPECT_EQ(Take().wParam, WPARAM{'b'});
    EXPECT_EQ(Take().wParam, WPARAM{'c'});
    EXPECT_FALSE(PeekMessage());
    EXPECT_TRUE(InputPending());
    EXPECT_TRUE(GetAsyncKeyState(VK_LEFT) & 0x8000);

    // Waiting for a message lets virtual time pass up to the next event.
    const MSG up = Take();
    EXPECT_EQ(up.message, WM_KEYUP);
    EXPECT_EQ(timeGetTime(), 5250u);
    EXPECT_FALSE(InputPending());
    EXPECT_FALSE(GetAsyncKeyState(VK_LEFT) & 0x8000);
}

TEST_F(MessageQueueTest, ScriptedShotsReachTheWindowProcedureInOrderWithTheirFiles) {
    SetVirtualClock(0, 0, 33);
    ScheduleInput(Script("0 shot /tmp/first.png\n0 key F1\n0 shot /tmp/second.png\n50 shot /tmp/third.png"));
    ASSERT_TRUE(PeekMessage());
    const MSG first = Take();
    ASSERT_EQ(first.message, WM_SCRIPTED_SHOT);
    ASSERT_NE(ScriptedShotFile(first.wParam), nullptr);
    EXPECT_STREQ(ScriptedShotFile(first.wParam), "/tmp/first.png");
    // A shot has its pass to itself: the key after it waits for the next pass,
    // so the picture does not show what the key does.
    EXPECT_FALSE(PeekMessage());
    ASSERT_TRUE(PeekMessage());
    EXPECT_EQ(Take().message, WM_KEYDOWN);
    EXPECT_EQ(Take().message, WM_KEYUP);
    // The second shot waits too: the engine keeps one request per frame.
    EXPECT_FALSE(PeekMessage());
    ASSERT_TRUE(PeekMessage());
    const MSG second = Take();
    ASSERT_EQ(second.message, WM_SCRIPTED_SHOT);
    EXPECT_STREQ(ScriptedShotFile(second.wParam), "/tmp/second.png");
    EXPECT_FALSE(PeekMessage());
    const MSG third = Take();
    ASSERT_EQ(third.message, WM_SCRIPTED_SHOT);
    EXPECT_STREQ(ScriptedShotFile(third.wParam), "/tmp/third.png");
    EXPECT_EQ(timeGetTime(), 50u);
    // A number that names no shot (a stray message) gives no file.
    EXPECT_EQ(ScriptedShotFile(third.wParam + 1), nullptr);
    ResetMessageQueue();
    EXPECT_EQ(ScriptedShotFile(first.wParam), nullptr);
}

// A frame reads the buttons after taking every waiting message, so a press and
// release taken together would never be seen held.
TEST_F(MessageQueueTest, ScriptedClickReleasesTheButtonOnlyInTheNextPass) {
    SetVirtualClock(0, 0, 33);
    ScheduleInput(Script("0 click 10 10\n0 key A"));
    ASSERT_TRUE(PeekMessage());
    EXPECT_EQ(Take().message, WM_MOUSEMOVE);
    EXPECT_EQ(Take().message, WM_LBUTTONDOWN);
    EXPECT_FALSE(PeekMessage());  // the pass ends with the button held...
    EXPECT_TRUE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
    ASSERT_TRUE(PeekMessage());  // ...and the next one starts with its release
    EXPECT_EQ(Take().message, WM_LBUTTONUP);
    EXPECT_EQ(Take().message, WM_KEYDOWN);  // later events keep their place behind it
    EXPECT_EQ(Take().message, WM_KEYUP);
    EXPECT_FALSE(InputPending());
}

TEST_F(MessageQueueTest, WaitingForAHeldBackReleaseDoesNotHang) {
    // A full-screen program waits inside GetMessage while inactive; the wait
    // counts as the end of a pass.
    SetVirtualClock(0, 0, 33);
    ScheduleInput(Script("0 rclick 10 10"));
    EXPECT_EQ(Take().message, WM_MOUSEMOVE);
    EXPECT_EQ(Take().message, WM_RBUTTONDOWN);
    EXPECT_EQ(Take().message, WM_RBUTTONUP);
    EXPECT_EQ(timeGetTime(), 0u);
}

TEST_F(MessageQueueTest, ScriptTimeCountsAcrossTheWrapOfTheCounter) {
    SetVirtualClock(0xFFFFFF00u, 0, 33);
    ScheduleInput(Script("0 key A\n300 key B"));
    ASSERT_TRUE(PeekMessage());
    Take();
    Take();
    AdvanceVirtualClock(299);  // the counter has wrapped meanwhile
    EXPECT_FALSE(PeekMessage());
    AdvanceVirtualClock(1);
    ASSERT_TRUE(PeekMessage());
    EXPECT_EQ(Take().wParam, WPARAM{'B'});
}

TEST_F(MessageQueueTest, ScriptTimeStartsAtTheFirstPumpAfterScheduling) {
    SetVirtualClock(0, 0, 33);
    ScheduleInput(Script("100 key A"));
    AdvanceVirtualClock(1000);  // loading takes a while before the loop pumps
    EXPECT_FALSE(PeekMessage());
    AdvanceVirtualClock(100);
    EXPECT_TRUE(PeekMessage());
}

}  // namespace
}  // namespace kelvo::win
