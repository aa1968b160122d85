# Joins the law files (FILES) into one C++ string in OUT, returned by
# current_rules::FUNCTION (builtInLawText unless given), so that the program
# carries its law and finds no file at run time. Run by the build.
if(NOT FUNCTION)
  set(FUNCTION builtInLawText)
endif()
set(text "")
foreach(file IN LISTS FILES)
  file(READ ${file} content)
  # A comment is for the reader of the file; the program skips it. Its line
  # stays (a "#"), so an error names the same line as in the file.
  string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1#" content "${content}")
  get_filename_component(name ${file} NAME)
  string(APPEND text "# ${name}\n${content}\n")
endforeach()
string(REPLACE "\r" "" text "${text}")
string(REPLACE "\\" "\\\\" text "${text}")
string(REPLACE "\"" "\\\"" text "${text}")
string(REPLACE "\n" "\\n\"\n    \"" text "${text}")
string(CONCAT source "// Made by the build from law files (cmake/embed_law.cmake): edit those files.\n"
           "#include <string_view>\n\n"
           "namespace current_rules {\n\n"
           "std::string_view ${FUNCTION}()\n{\n"
           "    static constexpr char kText[] =\n    \"${text}\";\n"
           "    return {kText, sizeof kText - 1};\n}\n\n"
           "}  // namespace current_rules\n")
file(WRITE ${OUT}.new "${source}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.new ${OUT})
file(REMOVE ${OUT}.new)
