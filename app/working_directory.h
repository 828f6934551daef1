#pragma once
// Before the windows: the working directory given on the command line, or the
// person's own, made ready from the installation beside the program and made
// the current directory, so that every working file ("gram.pl", "go.exe", ...)
// is found there.
#include <QString>
#include <optional>
#include <string>

class QWidget;

struct EnteredWorkingDirectory {
  QString path;
  QString notice;  // files the person changed, kept, and their newer versions; or empty
};

// `given`: the folder of the command line, or empty. `program_folder`: where
// the running program lies. A failure is shown in the default error report
// (which folder and why), and nothing is returned: the program must not start.
std::optional<EnteredWorkingDirectory> EnterWorkingDirectory(const std::string& given,
                                                             const QString& program_folder);

// Tells the person about the files kept (an information box over `parent`).
void ShowWorkingDirectoryNotice(QWidget* parent, const QString& notice);
