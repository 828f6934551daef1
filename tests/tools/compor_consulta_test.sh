#!/usr/bin/env bash
# compor_consulta against the front end's rule: a table of sentences and the
# bytes of their queries, the word list, UTF-8 output, standard input, and a
# wrong call.
#   compor_consulta_test.sh COMPOR_CONSULTA
set -u
compose=$1
failures=0

check() {  # name, expected bytes (printf format), actual bytes
  local expected
  expected=$(printf "$2"; echo x)
  if [[ "${expected%x}" != "$3" ]]; then
    echo "FALHOU $1: esperado $(printf "$2" | od -An -c | tr -s ' '), obtido $(printf '%s' "$3" | od -An -c | tr -s ' ')"
    failures=$((failures + 1))
  fi
}
run() { "$compose" "$@"; echo x; }

# sentence (UTF-8) -> query (CP1252 bytes)
cases=(
  "O menino DORME"           '?- s([o,menino,dorme]).'
  "  Ó   Maçã,à toa!  "      '?- s([\363,ma\347\343\340,toa]).'
  "Pôr-do-sol às 5h"         '?- s([p\364rdosol,\340s,h]).'
  "ca😀sa Ǆ"                 '?- s([casa]).'
  ""                         '?- s([]).'
  "ÁÉÍÓÚ ÂÊÔ ÃÕ Ç Ü snake_case" '?- s([\341\351\355\363\372,\342\352\364,\343\365,\347,\374,snake_case]).'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  out=$(run "${cases[i]}")
  check "consulta de '${cases[i]}'" "${cases[i + 1]}" "${out%x}"
done

out=$(run --palavras "Maçã verde")
check "--palavras" 'ma\347\343,verde' "${out%x}"
out=$(run --palavras --utf8 "Maçã verde")
check "--palavras --utf8" 'maçã,verde' "${out%x}"
out=$(printf 'A casa\r\n\nÉ bela\n' | "$compose" --utf8; echo x)
check "entrada padrão" '?- s([a,casa]).\n?- s([]).\n?- s([é,bela]).\n' "${out%x}"

for wrong in "--nada" "uma frase|outra"; do
  IFS='|' read -ra args <<< "$wrong"
  "$compose" "${args[@]}" > /dev/null 2>&1
  status=$?
  if [[ $status -ne 2 ]]; then
    echo "FALHOU chamada errada '$wrong': código $status, esperado 2"
    failures=$((failures + 1))
  fi
done

((failures == 0))
