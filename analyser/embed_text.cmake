# Writes a C++ source that holds a file as a NUL-terminated string (cmake -P).
# -DINPUT=file -DOUTPUT=source -DNAME=qualified variable name; with
# -DSIZE_NAME=variable, also the file's size in bytes (for a binary file);
# with -DSTAMP_OF=file -DSTAMP_NAME=prefix, also the size and modification
# time (seconds) of the file that INPUT was made from, as <prefix>Size and
# <prefix>Time.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
string(REGEX MATCH "^(.*)::([^:]+)$" unused "${NAME}")
set(space "${CMAKE_MATCH_1}")
set(variable "${CMAKE_MATCH_2}")
set(size_definition "")
if(SIZE_NAME)
  set(size_definition
    "extern const unsigned long ${SIZE_NAME};\nconst unsigned long ${SIZE_NAME} = ${size};\n")
endif()
if(STAMP_OF)
  file(SIZE "${STAMP_OF}" stamp_size)
  file(TIMESTAMP "${STAMP_OF}" stamp_time "%s" UTC)
  string(APPEND size_definition
    "extern const unsigned long ${STAMP_NAME}Size;\nconst unsigned long ${STAMP_NAME}Size = ${stamp_size};\n"
    "extern const long ${STAMP_NAME}Time;\nconst long ${STAMP_NAME}Time = ${stamp_time};\n")
endif()
file(WRITE "${OUTPUT}.tmp"
  "// Made by embed_text.cmake from ${INPUT}; edit that file instead.\n"
  "namespace ${space} {\n"
  "namespace {\nconst unsigned char kText[] = {\n${bytes}0x00};\n}  // namespace\n"
  "extern const char* const ${variable};\n"
  "const char* const ${variable} = reinterpret_cast<const char*>(kText);\n"
  "${size_definition}"
  "}  // namespace ${space}\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
