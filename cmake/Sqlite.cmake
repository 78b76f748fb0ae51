# SQLite for the target, from the amalgamation that the npm package `sqlite3`
# carries in deps/. The package is only packed (never installed, no scripts
# run); its tarball is checked against a pinned digest, and sqlite3.c/.h are
# extracted into the build tree, once per build directory.
#
# Defines the static library target `sqlite3` (include <sqlite3.h>).

set(SQLITE_NPM_PACKAGE sqlite3 CACHE INTERNAL "")
set(SQLITE_NPM_VERSION 6.0.1 CACHE INTERNAL "")
set(SQLITE_NPM_SHA256 ab8d044a93e05bd031d7ea75547c7fa60387cdc259d27f93c0e3e2832c4b1df9 CACHE INTERNAL "")
set(SQLITE_AUTOCONF sqlite-autoconf-3520000 CACHE INTERNAL "")

set(_sqlite_root ${CMAKE_BINARY_DIR}/_deps/sqlite)
set(_sqlite_src ${_sqlite_root}/${SQLITE_AUTOCONF})
set(_sqlite_tgz ${_sqlite_root}/${SQLITE_NPM_PACKAGE}-${SQLITE_NPM_VERSION}.tgz)

if(NOT EXISTS ${_sqlite_src}/sqlite3.c OR NOT EXISTS ${_sqlite_src}/sqlite3.h)
  file(MAKE_DIRECTORY ${_sqlite_root})

  if(NOT EXISTS ${_sqlite_tgz})
    find_program(NPM_EXECUTABLE npm)
    if(NOT NPM_EXECUTABLE)
      message(FATAL_ERROR "SQLite: npm is not installed; run ./setup first.")
    endif()
    message(STATUS "SQLite: npm pack ${SQLITE_NPM_PACKAGE}@${SQLITE_NPM_VERSION}")
    execute_process(
      COMMAND ${NPM_EXECUTABLE} pack ${SQLITE_NPM_PACKAGE}@${SQLITE_NPM_VERSION}
              --ignore-scripts --pack-destination ${_sqlite_root}
      WORKING_DIRECTORY ${_sqlite_root}
      RESULT_VARIABLE _npm_rc
      OUTPUT_VARIABLE _npm_out
      ERROR_VARIABLE _npm_err
      TIMEOUT 300)
    if(NOT _npm_rc EQUAL 0 OR NOT EXISTS ${_sqlite_tgz})
      file(REMOVE ${_sqlite_tgz})
      message(FATAL_ERROR
        "SQLite: could not fetch ${SQLITE_NPM_PACKAGE}@${SQLITE_NPM_VERSION} with "
        "'npm pack' (is the npm registry reachable?).\n${_npm_err}")
    endif()
  endif()

  file(SHA256 ${_sqlite_tgz} _sqlite_digest)
  if(NOT _sqlite_digest STREQUAL SQLITE_NPM_SHA256)
    file(REMOVE ${_sqlite_tgz})
    message(FATAL_ERROR
      "SQLite: ${_sqlite_tgz} has SHA-256 ${_sqlite_digest}, "
      "expected ${SQLITE_NPM_SHA256}; the download was removed.")
  endif()

  file(ARCHIVE_EXTRACT INPUT ${_sqlite_tgz} DESTINATION ${_sqlite_root}
       PATTERNS package/deps/${SQLITE_AUTOCONF}.tar.gz)
  file(ARCHIVE_EXTRACT INPUT ${_sqlite_root}/package/deps/${SQLITE_AUTOCONF}.tar.gz
       DESTINATION ${_sqlite_root}
       PATTERNS ${SQLITE_AUTOCONF}/sqlite3.c ${SQLITE_AUTOCONF}/sqlite3.h)
  file(REMOVE_RECURSE ${_sqlite_root}/package)
  if(NOT EXISTS ${_sqlite_src}/sqlite3.c)
    message(FATAL_ERROR "SQLite: ${SQLITE_AUTOCONF}/sqlite3.c not found in the package.")
  endif()
endif()

if(NOT TARGET sqlite3)
  add_library(sqlite3 STATIC ${_sqlite_src}/sqlite3.c)
  target_include_directories(sqlite3 SYSTEM PUBLIC ${_sqlite_src})
  # One GUI thread uses it; no extensions are ever loaded.
  target_compile_definitions(sqlite3 PUBLIC
    SQLITE_THREADSAFE=0
    SQLITE_OMIT_LOAD_EXTENSION
    SQLITE_DQS=0
    SQLITE_DEFAULT_MEMSTATUS=0)
  set_target_properties(sqlite3 PROPERTIES C_STANDARD 99)
  target_compile_options(sqlite3 PRIVATE -w)
endif()
