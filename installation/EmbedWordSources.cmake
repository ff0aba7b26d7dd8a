# Writes OUTPUT, a C++ source that holds the text of every file in FILES (a ';'-separated list)
# as raw string literals of at most 4,000 characters each, so that the installation builder
# carries its word sources inside the program:
#   cmake -DOUTPUT=WordSourceData.cpp -DFILES="a.txt;b.txt" -P EmbedWordSources.cmake
set(chunk 4000)
set(body "")
set(table "")
set(index 0)
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  file(READ "${file}" text)
  string(LENGTH "${text}" length)
  string(FIND "${text}" ")tvm\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${file} holds the literal's closing delimiter")
  endif()
  set(pieces "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${text}" ${at} ${chunk} piece)
    string(APPEND pieces "    R\"tvm(${piece})tvm\"sv,\n")
    math(EXPR at "${at} + ${chunk}")
  endwhile()
  if(pieces STREQUAL "")
    set(pieces "    \"\"sv,\n")
  endif()
  string(APPEND body "constexpr std::string_view kFile${index}[] = {\n${pieces}};\n")
  string(APPEND table "    {\"${name}\", kFile${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made by EmbedWordSources.cmake from installation/data; do not edit.
#include \"WordSourceData.h\"

namespace tavimo::installation {
namespace {

using namespace std::string_view_literals;

${body}
struct EmbeddedFile {
    std::string_view name;
    std::span<const std::string_view> pieces;
};
constexpr EmbeddedFile kFiles[] = {
${table}};

}  // namespace

std::optional<std::string> EmbeddedWordSource(std::string_view name) {
    for (const EmbeddedFile& f : kFiles) {
        if (f.name == name) {
            std::string text;
            for (const std::string_view piece : f.pieces) {
                text.append(piece);
            }
            return text;
        }
    }
    return std::nullopt;
}

}  // namespace tavimo::installation
")
# Leave an unchanged file untouched, so nothing that depends on it is rebuilt.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
