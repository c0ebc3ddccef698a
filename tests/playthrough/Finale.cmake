# Plays the finale through with the playtest bot, undrawn, and checks what a player must see of a win: the
# script passes through every one of its states once and in order, the rewards are paid once, and the
# credits roll and lead back to the garage.
# Run as: cmake -DPLAYTEST=<playtest program> -P Finale.cmake
set(ENV{PLAYTEST_VERBOSE} 1)
execute_process(COMMAND ${PLAYTEST} race --challenge 37 --seed 1 --seconds 1200 --draw none
                OUTPUT_VARIABLE report ERROR_VARIABLE log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the run failed (${status}):\n${report}")
endif()

set(expected PreCredits TrackIntro DestroyGenerator Transition1 DronesIntro DestroyDrones Transition2 Launch
             PostLaunch BrelkOverlordIntro DestroyBrelkOverlord BrelkOverlordOuttro Jump Crash Nuke Credits Results)
string(REGEX MATCHALL "\\[Challenge37Script\\] SetState\\(\\): [A-Za-z0-9]+" lines "${log}")
set(logged)
foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*: " "" state "${line}")
    list(APPEND logged ${state})
endforeach()
if(NOT logged STREQUAL expected)
    message(FATAL_ERROR "the states logged were:\n${logged}\nnot, once each and in order:\n${expected}")
endif()

# The report is the last line of the output.
string(REGEX REPLACE ".*\n([^\n]+)\n?$" "\\1" line "\n${report}")
string(JSON gained GET "${line}" moneyGained)
string(JSON paid GET "${line}" moneyPaid)
string(JSON home GET "${line}" backInGarage)
if(paid LESS_EQUAL 0 OR NOT gained EQUAL paid)
    message(FATAL_ERROR "the results page showed ${paid} paid, but the purse grew by ${gained}")
endif()
if(NOT home EQUAL 1)
    message(FATAL_ERROR "the credits did not lead back to the garage")
endif()
message(STATUS "won the finale: ${paid} paid once, back in the garage")
