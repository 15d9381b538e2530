# cmake -DINPUT=tarn_text.cpp -DOUTPUT=tarn_text.cpp -P plant_controls.cmake
#
# Writes the compiled catalogue INPUT to OUTPUT with the pictures of CR and
# SOH (U+240D, U+2401) made into the controls themselves, in the narrow and
# the wide texts alike: a module that another tool built, whose texts hold
# what the catalogue build refuses, for tnlang to find and show safely.
# Each picture and each control is one character, so the lengths and
# offsets of the compiled table stay right.
file(READ "${INPUT}" text)
foreach(pair "\\342\\220\\215=\\015" "\\342\\220\\201=\\001" "\\U0000240D=\\015" "\\U00002401=\\001")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 picture)
  list(GET pair 1 control)
  string(FIND "${text}" "${picture}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds no ${picture}")
  endif()
  string(REPLACE "${picture}" "${control}" text "${text}")
endforeach()
file(WRITE "${OUTPUT}" "${text}")
