/*
 * Gives a fixed Portuguese phrase for common errno values and builds one from the number and the C
 * library's text for the others.
 */
#include "errno_reason.h"

#include <cerrno>
#include <cstring>

namespace quorvella {

std::string ReasonForErrno(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "permissão negada";
    case EROFS:
      return "o sistema de arquivos é somente leitura";
    case ENOSPC:
    case EDQUOT:
      return "não há espaço no disco";
    case ENOENT:
      return "o caminho não existe";
    case ENOTDIR:
      return "uma parte do caminho não é uma pasta";
    case EEXIST:
      return "já existe ali um arquivo com esse nome";
    case EISDIR:
      return "é uma pasta";
    case ENAMETOOLONG:
      return "o nome é longo demais";
    case ELOOP:
      return "há ligações simbólicas demais no caminho";
    case EIO:
      return "erro de entrada e saída no disco";
    case EMFILE:
    case ENFILE:
      return "há arquivos abertos demais";
    default:
      // strerror words its part according to the current locale, so this reason may mix languages;
      // the number reads the same in each.
      return "erro do sistema " + std::to_string(err) + " (" + std::strerror(err) + ")";
  }
}

}  // namespace quorvella
