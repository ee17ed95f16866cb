# Writes the help texts (help/*.HLP) into a C++ source file, so that every program
# carries its help wherever it is copied. Run by common/CMakeLists.txt at build time:
#   cmake -DOUTPUT=help_texts.cpp -DHELP_DIR=help -P embed_help.cmake
file(GLOB HELP_FILES ${HELP_DIR}/*.HLP)
list(SORT HELP_FILES)
set(body "")
set(entries "")
set(n 0)
foreach(file ${HELP_FILES})
  get_filename_component(name ${file} NAME)
  file(READ ${file} bytes HEX)
  string(LENGTH "${bytes}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REPEAT "0x..," 16 sixteen)
  string(REGEX REPLACE "(${sixteen})" "\\1\n    " bytes "${bytes}")
  string(APPEND body "const unsigned char text_${n}[] = {\n    ${bytes}0};\n")
  string(APPEND entries "    {\"${name}\", text_${n}, ${size}},\n")
  math(EXPR n "${n} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
"// Generated from help/*.HLP by cmake/embed_help.cmake: the help texts built into the
// programs (see common/builtin_help.h).
#include \"common/builtin_help.h\"

namespace mech {

namespace {

${body}
}  // namespace

const BuiltinHelp builtin_help_texts[] = {
${entries}};
const int builtin_help_count = ${n};

}  // namespace mech
")
# Only a changed text rebuilds what uses it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
