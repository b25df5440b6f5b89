# SPDX-License-Identifier: GPL-3.0-or-later
# The text of the installer's licence page: what comes under which licence, in Russian
# (licence_statement.txt), then the GPL. The page's box wraps long lines itself, so the GPL's
# paragraphs are joined into one line each, where the file breaks them at 72 columns for a
# terminal; the centred titles and the sample notices keep their lines.
#   lexivor_licence_page(STATEMENT GPL OUTPUT)   (GPL with CR LF, as LICENSE.txt)

# TEXT (lines ending in LF) with each paragraph's lines joined: a line joins the one before
# unless either is centred (8 blanks or more) or it begins, or the one before ends, a
# <placeholder> of the sample notices (a <https://…> address joins the line before).
function(lexivor_joined_paragraphs text out_var)
  # Semicolons are CMake's list separators: held in a control character meanwhile.
  string(ASCII 26 semicolon)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(out "")
  set(open FALSE)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^ +" "" body "${line}")
    string(LENGTH "${line}" depth)
    string(LENGTH "${body}" rest)
    math(EXPR depth "${depth} - ${rest}")
    string(STRIP "${body}" body)
    if(body STREQUAL "")
      string(APPEND out "\n\n")
      set(open FALSE)
      continue()
    endif()
    if(open AND depth LESS 8 AND NOT (body MATCHES "^<" AND NOT body MATCHES "^<http"))
      string(APPEND out " ${body}")
    else()
      if(open OR out MATCHES "[^\n]$")
        string(APPEND out "\n")
      endif()
      string(APPEND out "${line}")
    endif()
    if(depth LESS 8 AND NOT body MATCHES ">$")
      set(open TRUE)
    else()
      set(open FALSE)
    endif()
  endforeach()
  # Each paragraph ended in "\n\n" above holds one line end too many before the next.
  string(REGEX REPLACE "\n\n\n" "\n\n" out "${out}")
  string(REPLACE "${semicolon}" ";" out "${out}")
  set(${out_var} "${out}\n" PARENT_SCOPE)
endfunction()

function(lexivor_licence_page statement gpl output)
  file(READ "${statement}" intro)
  file(READ "${gpl}" licence)
  string(REPLACE "\r\n" "\n" licence "${licence}")
  lexivor_joined_paragraphs("${licence}" licence)
  string(REPLACE "\r\n" "\n" intro "${intro}")
  string(REPLACE "\n" "\r\n" page "${intro}${licence}")
  # UTF-8 with its byte order mark: makensis then reads the Russian right, whatever its code page.
  string(ASCII 239 187 191 bom)
  file(WRITE "${output}" "${bom}${page}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${statement}" "${gpl}")
endfunction()
