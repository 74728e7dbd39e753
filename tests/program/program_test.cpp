// The real program, started as a user or a script would start it, on the
// demo world built beside it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "run_program.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const std::string kBin = KELVO_BINARY_DIR "/bin/";
const fs::path kGame = KELVO_BINARY_DIR "/game";

class Program : public testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk");
        fs::copy_file(kGame / "config.ini", dir.path() / "config.ini");
    }

    test::ProgramResult Run(std::map<std::string, std::string> env, const std::vector<std::string>& args = {}) {
        // Off screen unless a test asks for the display: parallel tests share one
        // X display, and a full-screen window that loses the focus to another
        // test's window waits for activation, as it should.
        env.emplace("DISPLAY", "<unset>");
        env.emplace("WAYLAND_DISPLAY", "<unset>");
        env.emplace("KELVO_CLOCK", "virtual");
        env.emplace("KELVO_FRAMES", "30");
        env.emplace("SDL_AUDIODRIVER", "dummy");
        return test::RunProgram(kBin + "kelvo", args, env, dir.path());
    }

    bool NoTemporaryFilesLeft() const {
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("FB$$$$$$", 0) == 0) return false;
        return true;
    }

    test::ScratchDir dir;
};

// Standard deviation of the brightness of a picture: 0 for a blank one.
double PictureSpread(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1.0;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    double sum = 0.0, sumSq = 0.0;
    const auto* p = static_cast<const unsigned char*>(s->pixels);
    const int n = s->w * s->h;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const unsigned char* px = p + y * s->pitch + x * 3;
            const double v = (px[0] + px[1] + px[2]) / 3.0;
            sum += v;
            sumSq += v * v;
        }
    SDL_FreeSurface(s);
    const double mean = sum / n;
    return std::sqrt(sumSq / n - mean * mean);
}

TEST_F(Program, AutomatedRunEndsInOrderWithAScreenshot) {
    const auto r = Run({{"KELVO_FRAMES", "60"}, {"KELVO_SHOT", "out.png"}});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string run = dir.Read("run.txt");
    EXPECT_EQ(run.rfind("Start Time: ", 0), 0u) << run;
    EXPECT_NE(run.find("\nEnd Time: "), std::string::npos) << run;
    EXPECT_GT(PictureSpread(dir.path() / "out.png"), 10.0);
    EXPECT_TRUE(NoTemporaryFilesLeft());
    EXPECT_FALSE(dir.Exists("log.txt"));  // diagnostics only in debug runs
}

TEST_F(Program, RunsInAWindowOnTheDisplay) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display";
    const auto r = Run({{"DISPLAY", display}, {"KELVO_SHOT", "out.png"}});  // config.ini: windowed
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_GT(PictureSpread(dir.path() / "out.png"), 10.0);
}

TEST_F(Program, DebugWordWritesTheDiagnosticFiles) {
    const auto r = Run({}, {"debug"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(dir.Read("log.txt").rfind("Game Started\n", 0), 0u);
    const std::string tron = dir.Read("tron.log");
    EXPECT_NE(tron.find("Start: InitializeHabi()"), std::string::npos);
    EXPECT_NE(tron.find("Initialize() done"), std::string::npos);
    EXPECT_NE(tron.find("Session Finished. Playing Time: 0 mins"), std::string::npos);
}

// SDL tries ALSA for a sound device; on a machine without a sound card ALSA's
// library used to print a dozen configuration errors on the terminal. They
// stay off it, and the log says once that the island plays silently.
TEST_F(Program, NoSoundDeviceLeavesTheTerminalQuiet) {
    const auto r = Run({{"SDL_AUDIODRIVER", "alsa"}}, {"debug"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("ALSA lib"), std::string::npos) << r.errors;
    const std::string log = dir.Read("log.txt");
    const size_t said = log.find("the island plays silently");
    if (said == std::string::npos) GTEST_SKIP() << "this machine has a sound device";
    EXPECT_EQ(log.find("the island plays silently", said + 1), std::string::npos) << log;
}

TEST_F(Program, MissingBankIsReportedAndNothingStarts) {
    fs::remove(dir.path() / "kelvo.bnk");
    const auto r = Run({});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errors.find("Can't locate kelvo.bnk"), std::string::npos) << r.errors;
    EXPECT_FALSE(dir.Exists("run.txt"));
}

TEST_F(Program, MissingConfigurationStartsTheConfigurationTool) {
    fs::remove(dir.path() / "config.ini");
    const auto r = Run({});
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    for (int i = 0; i < 200 && !dir.Exists("config.ini"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(dir.Exists("config.ini"));
    EXPECT_NE(dir.Read("config.ini").find("WINDOWED\r\n"), std::string::npos);
    // The next start runs.
    for (int i = 0; i < 100; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Run({}).exitCode, 0);
}

// The configuration tool started from a stored file keeps what the file says:
// a full-screen file's own size stays (only a file without a size takes the
// desktop's), and the file it writes replaces the old one whole.
TEST_F(Program, ConfigurationToolKeepsTheSizeOfAStoredFullScreenFile) {
    {
        std::ofstream stored(dir.path() / "stored.ini", std::ios::binary);
        stored << "VW = 1920\r\nVH = 1080\r\nMUSIC\r\n";
    }
    const auto copied =
        test::RunProgram(kBin + "kelvo-config", {"--from", "stored.ini", "--output", "copy.ini"}, {}, dir.path());
    ASSERT_EQ(copied.exitCode, 0) << copied.errors;
    const std::string copy = dir.Read("copy.ini");
    EXPECT_NE(copy.find("VW = 1920"), std::string::npos) << copy;
    EXPECT_NE(copy.find("VH = 1080"), std::string::npos) << copy;
    EXPECT_EQ(copy.find("WINDOWED"), std::string::npos) << "still full screen";

    const auto written =
        test::RunProgram(kBin + "kelvo-config", {"--from", "stored.ini", "--output", "stored.ini"}, {}, dir.path());
    ASSERT_EQ(written.exitCode, 0) << written.errors;
    EXPECT_NE(dir.Read("stored.ini").find("VW = 1920"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "no temporary file is left";
}

TEST_F(Program, DataWordReadsLooseFilesFromTheDataFolder) {
    fs::create_directory(dir.path() / "data");
    const auto x = test::RunProgram(kBin + "kelvo-bank",
                                    {"extract", "../kelvo.bnk", "logo.jpg", "bkg1.jpg", "game.aip", "kelvo.dog"}, {},
                                    dir.path() / "data");
    ASSERT_EQ(x.exitCode, 0) << x.errors;
    fs::remove(dir.path() / "kelvo.bnk");
    const auto r = Run({}, {"mydata"});  // inside a longer word the word still counts
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(fs::exists(dir.path() / "data" / "run.txt"));
}

TEST_F(Program, BadInputFilesEndWithAClearMessageNotACrash) {
    std::string noise;
    unsigned state = 99;
    for (int i = 0; i < 5000; ++i) {
        state = state * 1103515245u + 12345u;
        noise += static_cast<char>(state >> 16);
    }
    struct Case {
        const char* file;
        std::string bytes;
        int exitCode;
        std::string message;
    };
    // A bank whose first record claims 4 GB.
    std::string hugeRecord(76, '\0');
    hugeRecord[0] = hugeRecord[1] = hugeRecord[2] = hugeRecord[3] = '\xff';
    hugeRecord.replace(8, 8, "game.aip");
    // The demo bank cut short in the middle, as an interrupted copy leaves it.
    std::string bank;
    {
        std::ifstream in(kGame / "kelvo.bnk", std::ios::binary);
        bank.assign(std::istreambuf_iterator<char>(in), {});
    }
    const Case cases[] = {
        {"config.ini", noise, 0, ""},  // unreadable settings: 640 x 480 and carry on
        {"config.ini", "", 0, ""},
        {"kelvo.bnk", noise, 1, "kelvo.bnk is damaged: the record \""},
        {"kelvo.bnk", "", 1, "Can't locate kelvo.dog"},  // a bank with nothing in it
        {"kelvo.bnk", hugeRecord, 1,
         "kelvo.bnk is damaged: the record \"game.aip\" needs 4294967295 bytes from byte 76, the file ends at byte 76"},
        {"kelvo.bnk", bank.substr(0, bank.size() / 2), 1, "kelvo.bnk is damaged: the record \""},
        {"kelvo.bnk", bank + std::string(30, 'x'), 1,
         "kelvo.bnk is damaged: a record header at byte " + std::to_string(bank.size()) + " is cut short after 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes.size()) + " bytes");
        fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk", fs::copy_options::overwrite_existing);
        fs::copy_file(kGame / "config.ini", dir.path() / "config.ini", fs::copy_options::overwrite_existing);
        dir.Write(c.file, c.bytes);
        const auto r = Run({});
        EXPECT_EQ(r.signal, 0) << r.errors;
        EXPECT_EQ(r.exitCode, c.exitCode) << r.errors;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
        EXPECT_TRUE(NoTemporaryFilesLeft());
    }
}

TEST_F(Program, FatalSignalDumpsTheTraceToCrashLog) {
    // F12 in the first frame leaves a picture once the main loop runs, that is
    // after start-up has finished.
    dir.Write("input.txt", "0 key F12\n");
    test::ProgramRun run(kBin + "kelvo", {},
                         {{"KELVO_CLOCK", "virtual"},
                          {"KELVO_FRAMES", "1000000"},
                          {"KELVO_INPUT", "input.txt"},
                          {"SDL_AUDIODRIVER", "dummy"}},
                         dir.path());
    ASSERT_TRUE(run.Started());
    for (int i = 0; i < 1200 && !dir.Exists("pic_1.bmp"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    run.Signal(SIGSEGV);
    const auto r = run.Wait();
    EXPECT_EQ(r.exitCode, 1) << "signal " << r.signal << "\n" << r.errors;
    const std::string crash = dir.Read("crash.log");
    EXPECT_NE(crash.find("Initialize() done"), std::string::npos) << crash;
    EXPECT_EQ(dir.Read("run.txt").find("End Time"), std::string::npos);  // no orderly end after a crash
}

TEST_F(Program, ScriptedInputDrivesTheRealProgram) {
    // F12 takes a screenshot; typing "quit" asks the question and "y" ends the session.
    dir.Write("input.txt",
              "# scripted session\n"
              "200 key F12\n"
              "400 text quit\n"
              "500 key RETURN\n"
              "900 text y\n");
    const auto r = Run({{"KELVO_FRAMES", "100000"}, {"KELVO_INPUT", "input.txt"}});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(dir.Exists("pic_1.bmp"));
    EXPECT_NE(dir.Read("run.txt").find("End Time"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
