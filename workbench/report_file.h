#pragma once
// A report file put down whole: written beside under a temporary name, then
// renamed over the target, so that no reader ever sees half of it.
#include <string>

namespace quorvella::workbench {

bool WriteReportFile(const std::string& path, const std::string& bytes, std::string* problem);

}  // namespace quorvella::workbench
