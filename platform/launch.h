#pragma once
// Starting a program by file name in a directory: hidden, not waited for, no
// shell, no PATH search. The child's output goes nowhere.
#include <QString>

namespace quorvella::platform {

// Values as the shell launcher of the original platform returns them:
// greater than 32 on success, 32 or less on failure.
inline constexpr int kLaunchFileNotFound = 2;
inline constexpr int kLaunchPathNotFound = 3;
inline constexpr int kLaunchAccessDenied = 5;
inline constexpr int kLaunchBadFormat = 11;
inline constexpr int kLaunchSucceeded = 42;

// A started program, as the launch identifies it: its process id, and the
// moment it started, so that a later process given the same id is not
// taken for it.
struct LaunchedProcess {
  qint64 pid = 0;
  unsigned long long start_ticks = 0;
};

// Runs directory + file (e.g. "./" + "go.exe") with `directory` as the
// working directory and no arguments. Returns at once; `launched`, when
// given, receives the process (pid 0 when nothing was started).
int LaunchProgram(const QString& directory, const QString& file,
                  LaunchedProcess* launched = nullptr);

// Whether the process has ended (a process never started has).
bool HasEnded(const LaunchedProcess& process);

}  // namespace quorvella::platform
