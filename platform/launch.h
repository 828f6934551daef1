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

// Runs directory + file (e.g. "./" + "go.exe") with `directory` as the
// working directory and no arguments. Returns at once.
int LaunchProgram(const QString& directory, const QString& file);

}  // namespace quorvella::platform
