#!/usr/bin/env bash
# Configures a copy of grammars/ with one recipe added and checks that a
# wrong recipe stops the configuration with a message naming the fault,
# and that a right one configures.
#   testar_receitas.sh CMAKE GRAMMARS_DIR
set -u -o pipefail
cmake=$1 grammars=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0

cat > "$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(receitas NONE)
set(QUORVELLA_WORKDIR ${CMAKE_BINARY_DIR}/work)
add_subdirectory(gramaticas)
CMAKE

# configure RECIPE: adds "quorvella_grammar(RECIPE)" to the copy's recipes.
configure() {
  rm -rf "$dir/gramaticas" "$dir/build"
  cp -r "$grammars" "$dir/gramaticas"
  cp "$dir/gramaticas/src/apresentacao/gram_sv01.pl" "$dir/gramaticas/src/apresentacao/gram_teste.pl"
  # Added before the target that collects the grammars.
  sed -i "/^get_property(_grammar_files/i quorvella_grammar($1)" "$dir/gramaticas/CMakeLists.txt"
  "$cmake" -S "$dir" -B "$dir/build" 2>&1
}

# recipe | text the failure must show ("" : the recipe is right)
cases=(
  "gram_teste SWAP sv sv_xbar ADD valencia|"
  "gram_teste SWAP sv sv_xbr|sv_xbr.pl"
  "gram_teste SWAP sv sv_xbar ADD valensia|valensia.pl"
  "gram_teste SWAP svv sv_xbar|SWAP svv: not a base part"
  "gram_teste SWAP sv|SWAP takes pairs"
  "gram_semapresentacao|apresentacao/gram_semapresentacao.pl"
)
for case in "${cases[@]}"; do
  recipe=${case%%|*} wanted=${case#*|}
  output=$(configure "$recipe")
  status=$?
  if [[ -z $wanted ]]; then
    if [[ $status -ne 0 ]]; then
      echo "FALHOU: a receita certa '$recipe' não foi configurada:"; echo "$output"
      failures=$((failures + 1))
    fi
  elif [[ $status -eq 0 || $output != *"$wanted"* ]]; then
    echo "FALHOU: a receita '$recipe' (código $status) devia parar com '$wanted':"; echo "$output"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
