# Compiles platform/windows/zupel.rc to a .res file and checks that it holds
# the icon and the version record: the fixed version 1.2.0.0, every string in
# UTF-16LE as Windows reads it, and the Japanese translation.
# Called with -DWINDRES=... -DWINDRES_ARGS=... -DRC_DIR=... -DRES=...

execute_process(
  COMMAND ${WINDRES} ${WINDRES_ARGS} -i zupel.rc -O res -o ${RES}
  WORKING_DIRECTORY ${RC_DIR}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "windres failed on zupel.rc (${result})")
endif()
file(READ ${RES} res HEX)

# Lower-case hex of a UTF-8 text (characters of the Basic Multilingual Plane)
# in UTF-16LE.
function(utf16le_hex text out)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" n)
  set(result "")
  set(i 0)
  while(i LESS n)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR lead "0x${byte}")
    if(lead LESS 128)
      set(code ${lead})
      math(EXPR i "${i} + 2")
    elseif(lead LESS 224)
      math(EXPR j "${i} + 2")
      string(SUBSTRING "${hex}" ${j} 2 b1)
      math(EXPR code "((${lead} & 31) << 6) | (0x${b1} & 63)")
      math(EXPR i "${i} + 4")
    else()
      math(EXPR j "${i} + 2")
      math(EXPR k "${i} + 4")
      string(SUBSTRING "${hex}" ${j} 2 b1)
      string(SUBSTRING "${hex}" ${k} 2 b2)
      math(EXPR code "((${lead} & 15) << 12) | ((0x${b1} & 63) << 6) | (0x${b2} & 63)")
      math(EXPR i "${i} + 6")
    endif()
    math(EXPR low "${code} & 255")
    math(EXPR high "${code} >> 8")
    foreach(part low high)
      math(EXPR value "${${part}} + 256" OUTPUT_FORMAT HEXADECIMAL)
      string(SUBSTRING "${value}" 3 2 digits)
      string(APPEND result "${digits}")
    endforeach()
  endwhile()
  string(TOLOWER "${result}" result)
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(text
    "CompanyName" "Zupel developers"
    "FileDescription" "タイピングゲーム"
    "FileVersion" "1.02"
    "InternalName" "Zupel"
    "LegalCopyright"
    "OriginalFilename" "Zupel.exe"
    "ProductName" "Zupel"
    "ProductVersion" "1.02"
    "StringFileInfo" "041104B0" "VarFileInfo" "Translation")
  # Each key and value is stored with its terminating null character.
  utf16le_hex("${text}" wanted)
  string(FIND "${res}" "${wanted}0000" at)
  if(at EQUAL -1)
    list(APPEND failures "string \"${text}\"")
  endif()
endforeach()

# VS_FIXEDFILEINFO: signature, structure version, file and product version 1.2.0.0.
string(FIND "${res}" "bd04effe00000100020001000000000002000100" at)
if(at EQUAL -1)
  list(APPEND failures "FILEVERSION/PRODUCTVERSION 1,2,0,0")
endif()
# Translation: Japanese (0x0411), Unicode (1200 = 0x04B0).
string(FIND "${res}" "1104b004" at)
if(at EQUAL -1)
  list(APPEND failures "Translation 0x411, 1200")
endif()
# An icon resource of 32 x 32 pixels at 8 bits: its BITMAPINFOHEADER.
string(FIND "${res}" "28000000200000004000000001000800" at)
if(at EQUAL -1)
  list(APPEND failures "32 x 32, 8-bit icon")
endif()

if(failures)
  list(JOIN failures "\n  " missing)
  message(FATAL_ERROR "zupel.res lacks:\n  ${missing}")
endif()
message(STATUS "zupel.res holds the icon and the version record")
