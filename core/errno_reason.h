#pragma once
#include <string>

namespace quorvella {

// A short reason, in Portuguese, for an errno value, as it reads after
// "Não foi possível ...: " ("permissão negada", "não há espaço no disco").
std::string ReasonForErrno(int err);

}  // namespace quorvella
