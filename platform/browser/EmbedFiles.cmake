# Writes OUTPUT, a C++ source defining each of NAMES as a std::string_view over the bytes of
# the file at the same place in FILES: cmake -DOUTPUT=... -DNAMES=a,b -DFILES=x,y -P this.
string(REPLACE "," ";" NAMES "${NAMES}")
string(REPLACE "," ";" FILES "${FILES}")
file(WRITE ${OUTPUT}.new "// Made from page/ by EmbedFiles.cmake.\n#include \"PageFiles.h\"\n\n"
     "namespace Platform::Browser {\n\nnamespace {\n\n")
foreach(name file IN ZIP_LISTS NAMES FILES)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR bytes "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " hex "${hex}")
  file(APPEND ${OUTPUT}.new "const unsigned char ${name}Bytes[] = {\n    ${hex}0};\n\n")
  string(APPEND views "const std::string_view ${name}(reinterpret_cast<const char*>(${name}Bytes), ${bytes});\n")
endforeach()
file(APPEND ${OUTPUT}.new "}  // namespace\n\n" "${views}" "\n}  // namespace Platform::Browser\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
