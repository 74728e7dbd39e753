// Runs the real program (or one of the tools) as a child process in a given
// working directory with extra environment variables, and collects its exit
// status and standard error.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace kelvo::test {

// A child that could not be started gives the defaults: -1, no signal and no text.
struct ProgramResult {
    int exitCode = -1;   // -1 when it did not exit normally
    int signal = 0;      // the signal that ended it, if any
    std::string errors;  // standard error
};

// Owns one child process: the constructor starts it and only Wait collects it, so a started run
// needs a call to Wait.
class ProgramRun {
public:
    ProgramRun(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env, const std::filesystem::path& dir) {
        errFile_ = dir / ".stderr";
        std::vector<std::string> envText;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string key = entry.substr(0, entry.find('='));
            // Inherited KELVO_ variables are dropped, so settings in the caller's shell cannot
            // change a test; they reach the child only through env.
            if (!env.count(key) && key.rfind("KELVO_", 0) != 0) envText.push_back(entry);
        }
        // An "<unset>" key was already skipped above and is not added here, so the child does not
        // see the variable at all.
        for (const auto& [k, v] : env)
            if (v != "<unset>") envText.push_back(k + "=" + v);
        std::vector<char*> envp;
        // The pointers refer into envText, so they are taken only once it has stopped growing.
        for (auto& s : envText) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> argText{program};
        argText.insert(argText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& s : argText) argv.push_back(s.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        // Opened after the change of directory, so dir should be absolute. A file, unlike a pipe,
        // cannot fill up and block the child.
        posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    bool Started() const { return pid_ > 0; }
    void Signal(int sig) const {
        // The check matters: kill with a pid of -1 would signal every process the user may signal.
        if (pid_ > 0) kill(pid_, sig);
    }

    // Waits for the end; after the limit the child is killed and reported as signalled.
    ProgramResult Wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        ProgramResult r;
        if (pid_ <= 0) return r;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // With WNOHANG, 0 means still running; the child's pid or an error ends the loop.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid_, SIGKILL);
                // SIGKILL cannot be caught, so this blocking wait is short and fills in status.
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The system may reuse the number now, so later calls to Signal and Wait must do nothing.
        pid_ = -1;
        if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
        std::ifstream in(errFile_);
        r.errors.assign(std::istreambuf_iterator<char>(in), {});
        return r;
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path errFile_;
};

inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::map<std::string, std::string>& env, const std::filesystem::path& dir,
                                std::chrono::seconds limit = std::chrono::seconds(120)) {
    ProgramRun run(program, args, env, dir);
    return run.Wait(limit);
}

}  // namespace kelvo::test
