# Replays every corpus through its fuzz target: cmake -DREPLAY_LIST=<file> -DCORPUS_ROOT=<dir> -P ReplayCorpora.cmake
# REPLAY_LIST holds one "<target>=<replay executable>" per line; EMULATOR (optional, a list) runs them in a
# cross build, such as Wine for the Windows build. Every target must have a corpus folder
# with at least one input, and every corpus folder must belong to a target, so that neither a new
# target without inputs nor a misnamed folder goes unnoticed.
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${REPLAY_LIST}" entries)
set(failed FALSE)
set(targets "")
foreach(entry ${entries})
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} target)
    math(EXPR pathStart "${eq} + 1")
    string(SUBSTRING "${entry}" ${pathStart} -1 executable)
    list(APPEND targets ${target})

    set(corpus "${CORPUS_ROOT}/${target}")
    file(GLOB inputs LIST_DIRECTORIES false "${corpus}/*")
    if(NOT inputs)
        message(SEND_ERROR "${target}: no corpus (expected inputs in ${corpus})")
        set(failed TRUE)
        continue()
    endif()
    execute_process(COMMAND ${EMULATOR} "${executable}" "${corpus}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    string(STRIP "${out}" out)
    if(status EQUAL 0)
        message(STATUS "${target}: ${out}")
    else()
        message(SEND_ERROR "${target}: replay failed (${status})\n${out}\n${err}")
        set(failed TRUE)
    endif()
endforeach()

file(GLOB folders LIST_DIRECTORIES true "${CORPUS_ROOT}/*")
foreach(folder ${folders})
    get_filename_component(name "${folder}" NAME)
    if(IS_DIRECTORY "${folder}" AND NOT name IN_LIST targets)
        message(SEND_ERROR "corpus folder ${name} has no fuzz target fuzz/${name}.cpp")
        set(failed TRUE)
    endif()
endforeach()

if(failed)
    message(FATAL_ERROR "corpus replay failed")
endif()
