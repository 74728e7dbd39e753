// The program as an XScreenSaver hack, on an X display of the test's own (so
// drawing into the root window never touches the display other tests share):
// it draws into the window it is given, or the root window, and SIGTERM ends
// it in order within a second with the world saved. And the installed layout:
// the world from the installed folder, the user's files in the XDG folders.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "program/run_program.h"
#include "scratch_dir.h"

// Last: Xlib's macros (None, Status, Bool) must not reach the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kBin = KELVO_BINARY_DIR "/bin";
const fs::path kGame = KELVO_BINARY_DIR "/game";

// An Xvfb server on a free display number (it picks one and tells it through -displayfd).
class OwnDisplay {
public:
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {
            const_cast<char*>("Xvfb"),      const_cast<char*>("-displayfd"), const_cast<char*>("3"),
            const_cast<char*>("-screen"),   const_cast<char*>("0"),          const_cast<char*>("800x600x24"),
            const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),        nullptr};
        const bool spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (!spawned) {
            pid_ = -1;
            close(fds[0]);
            return;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
        if (!name_.empty()) display_ = XOpenDisplay(name_.c_str());
    }
    ~OwnDisplay() {
        if (display_) XCloseDisplay(display_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    ::Display* display() const { return display_; }
    const std::string& name() const { return name_; }

    // A plain black top-level window, as a daemon or a settings preview makes one.
    Window MakeWindow(int width, int height) const {
        const Window root = DefaultRootWindow(display_);
        const Window w = XCreateSimpleWindow(display_, root, 10, 10, static_cast<unsigned>(width),
                                             static_cast<unsigned>(height), 0, 0, 0);
        XMapWindow(display_, w);
        XSync(display_, False);
        return w;
    }

    // The brightness of every fourth pixel of every fourth row of a window.
    std::vector<int> Sample(Window w) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, w, &attributes);
        XImage* image = XGetImage(display_, w, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        std::vector<int> values;
        if (!image) return values;
        for (int y = 0; y < image->height; y += 4)
            for (int x = 0; x < image->width; x += 4) {
                const unsigned long p = XGetPixel(image, x, y);
                values.push_back(static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff)) / 3);
            }
        XDestroyImage(image);
        return values;
    }

private:
    pid_t pid_ = -1;
    std::string name_;
    ::Display* display_ = nullptr;
};

class Hack : public testing::Test {
protected:
    void SetUp() override {
        if (!x.display()) GTEST_SKIP() << "Xvfb could not be started";
        fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk");
    }

    // Standard deviation of the brightness: 0 for a blank picture.
    double Spread(const std::vector<int>& values) {
        if (values.empty()) return -1.0;
        double sum = 0.0, sumSq = 0.0;
        for (int v : values) {
            sum += v;
            sumSq += static_cast<double>(v) * v;
        }
        const double mean = sum / static_cast<double>(values.size());
        return std::sqrt(sumSq / static_cast<double>(values.size()) - mean * mean);
    }

    // Share of the samples that differ clearly between two pictures.
    double Changed(const std::vector<int>& a, const std::vector<int>& b) {
        if (a.size() != b.size() || a.empty()) return 0.0;
        std::size_t changed = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::abs(a[i] - b[i]) > 16) ++changed;
        return static_cast<double>(changed) / static_cast<double>(a.size());
    }

    // Starts the hack, waits until the island has replaced the loading picture
    // in `w`, then ends it with SIGTERM; returns how long the end took.
    Clock::duration RunAndTerminate(const std::vector<std::string>& args, Window w,
                                    std::map<std::string, std::string> env = {}) {
        env.emplace("DISPLAY", x.name());
        env.emplace("SDL_AUDIODRIVER", "dummy");
        test::ProgramRun run((kBin / "kelvo").string(), args, env, dir.path());
        EXPECT_TRUE(run.Started());
        const auto limit = Clock::now() + std::chrono::seconds(90);
        // First the loading picture, then the island: most of the picture changes.
        std::vector<int> loading;
        bool drawn = false;
        while (Clock::now() < limit && !drawn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            const std::vector<int> now = x.Sample(w);
            if (loading.empty() && Spread(now) > 10.0) loading = now;
            drawn = !loading.empty() && Changed(loading, now) > 0.5 && Spread(now) > 10.0;
        }
        EXPECT_TRUE(drawn) << "no island in the window";
        const auto sent = Clock::now();
        run.Signal(SIGTERM);
        result = run.Wait(std::chrono::seconds(30));
        return Clock::now() - sent;
    }

    void ExpectOrderlyEnd(Clock::duration took) {
        EXPECT_EQ(result.exitCode, 0) << result.errors;
        // Typically 0.1 to 0.2 s, most of it the disk syncing the saves; a
        // disk busy with other builds can stretch the sync, hence the margin.
        EXPECT_LT(took, std::chrono::seconds(2));
        EXPECT_TRUE(dir.Exists("save.001"));
        EXPECT_TRUE(dir.Exists("save.002"));
        EXPECT_NE(dir.Read("run.txt").find("\nEnd Time: "), std::string::npos);
        // The hack's first start wrote the defaults instead of ending.
        EXPECT_NE(dir.Read("config.ini").find("VW = "), std::string::npos);
    }

    OwnDisplay x;
    test::ScratchDir dir;
    test::ProgramResult result;
};

TEST_F(Hack, DrawsIntoTheGivenWindowKeepsItsSizeAndEndsInOrderOnSigterm) {
    const Window w = x.MakeWindow(480, 300);
    const auto took = RunAndTerminate({"-window-id", std::to_string(w)}, w);
    ExpectOrderlyEnd(took);
    XWindowAttributes attributes{};
    XGetWindowAttributes(x.display(), w, &attributes);
    EXPECT_EQ(attributes.width, 480);  // a window the daemon owns is never resized
    EXPECT_EQ(attributes.height, 300);
}

TEST_F(Hack, DrawsIntoTheRootWindowAndTheDaemonsWindowVariable) {
    const Window root = DefaultRootWindow(x.display());
    ExpectOrderlyEnd(RunAndTerminate({"-root"}, root));

    // As a daemon starts it: --root, with its own window in XSCREENSAVER_WINDOW.
    for (const char* name : {"run.txt", "save.001", "save.002"}) fs::remove(dir.path() / name);
    const Window w = x.MakeWindow(320, 240);
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", w);
    ExpectOrderlyEnd(RunAndTerminate({"--root", "--max-fps", "10"}, w, {{"XSCREENSAVER_WINDOW", id}}));
}

TEST_F(Hack, AWindowThatCannotBeUsedIsAClearMessageNotAHang) {
    const auto r = test::RunProgram((kBin / "kelvo").string(), {"--window-id", "0x7fffff"},
                                    {{"DISPLAY", x.name()}, {"SDL_AUDIODRIVER", "dummy"}}, dir.path());
    EXPECT_EQ(r.exitCode, 1) << r.errors;
    EXPECT_NE(r.errors.find("kelvo: "), std::string::npos) << r.errors;
    const auto bad = test::RunProgram((kBin / "kelvo").string(), {"--max-fps", "many"}, {}, dir.path());
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.errors.find("--max-fps"), std::string::npos) << bad.errors;
}

// An installed prefix laid out as cmake --install lays it out (bin/, the
// engine beside the program, share/kelvo/), run from an unrelated folder.
TEST(Installed, TheWorldComesFromThePrefixAndTheUsersFilesGoToTheXdgFolders) {
    test::ScratchDir dir;
    const fs::path prefix = dir.path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/kelvo");
    fs::create_directories(dir.path() / "elsewhere");
    for (const char* name : {"kelvo", "libqx.so"}) {
        std::error_code ec;
        fs::create_hard_link(kBin / name, prefix / "bin" / name, ec);
        if (ec) fs::copy_file(kBin / name, prefix / "bin" / name);
    }
    fs::create_symlink(kGame / "kelvo.bnk", prefix / "share/kelvo/kelvo.bnk");

    const std::map<std::string, std::string> env = {
        {"HOME", (dir.path() / "home").string()},
        {"XDG_CONFIG_HOME", "<unset>"},
        {"XDG_DATA_HOME", (dir.path() / "data-home").string()},
        {"XDG_STATE_HOME", "relative/is/ignored"},
        {"DISPLAY", "<unset>"},
        {"WAYLAND_DISPLAY", "<unset>"},
        {"KELVO_CLOCK", "virtual"},
        {"KELVO_FRAMES", "20"},
        {"SDL_AUDIODRIVER", "dummy"},
    };
    const auto r = test::RunProgram((prefix / "bin/kelvo").string(), {"--local-time"}, env, dir.path() / "elsewhere");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(fs::exists(dir.path() / "home/.config/kelvo/config.ini"));  // the defaults, written on the first start
    EXPECT_TRUE(fs::exists(dir.path() / "data-home/kelvo/save.001"));
    EXPECT_TRUE(fs::exists(dir.path() / "data-home/kelvo/save.002"));
    EXPECT_TRUE(fs::exists(dir.path() / "home/.local/state/kelvo/run.txt"));
    for (const auto& entry : fs::directory_iterator(dir.path() / "elsewhere"))  // nothing where it was started
        EXPECT_EQ(entry.path().filename(), ".stderr");  // (but the test's own capture of standard error)
}

}  // namespace
}  // namespace kelvo
