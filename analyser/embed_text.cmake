# Writes a C++ source that holds a text file as a NUL-terminated string
# (cmake -P). -DINPUT=file -DOUTPUT=source -DNAME=qualified variable name.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
string(REGEX MATCH "^(.*)::([^:]+)$" unused "${NAME}")
set(space "${CMAKE_MATCH_1}")
set(variable "${CMAKE_MATCH_2}")
file(WRITE "${OUTPUT}.tmp"
  "// Made by embed_text.cmake from ${INPUT}; edit that file instead.\n"
  "namespace ${space} {\n"
  "namespace {\nconst unsigned char kText[] = {\n${bytes}0x00};\n}  // namespace\n"
  "extern const char* const ${variable};\n"
  "const char* const ${variable} = reinterpret_cast<const char*>(kText);\n"
  "}  // namespace ${space}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
