# The fixed values of a build. They reach the code through the generated VqUtils/BuildSettings.h.

string(REPLACE "%" "%25" source_url "file://${PROJECT_SOURCE_DIR}")
string(REPLACE " " "%20" source_url "${source_url}")
string(REPLACE "#" "%23" source_url "${source_url}")

set(VQ_FORMAT_NAMESPACE "urn:quorvane:formats"
    CACHE STRING "XML namespace of VqiL, VqoL and VqrL documents")
set(VQ_SCHEMA_LOCATION_BASE "https://quorvane.example/schemas/"
    CACHE STRING "What precedes the schema version in a document's schema location")
set(VQ_RESULT_STYLESHEET_BASE "${source_url}/stylesheets/"
    CACHE STRING "What precedes VqrL.xslt in a result's stylesheet instruction")
set(VQ_SERVICE_NAMESPACE "urn:quorvane:service"
    CACHE STRING "XML namespace of the remote service's methods")
set(VQ_USER_MANUAL_URL "https://quorvane.example/manual"
    CACHE STRING "Web address of the user manual, shown by the help text")
set(VQ_PROJECT_URL "https://quorvane.example/"
    CACHE STRING "Web address of the project, shown by the command list")
set(VQ_VERSION "" CACHE STRING "Version as major.minor.release; empty: the project's")
set(VQ_REVISION "" CACHE STRING "Revision number; empty: the number of commits, 0 without git")

if(VQ_VERSION STREQUAL "")
  set(VQ_VERSION ${PROJECT_VERSION})
endif()
if(VQ_REVISION STREQUAL "" AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
  execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE VQ_REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(VQ_REVISION STREQUAL "")
  set(VQ_REVISION 0)
endif()
include(BuildDate)
vq_build_date(VQ_BUILD_DATE)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${PROJECT_BINARY_DIR}/src/VqUtils/BuildSettings.h @ONLY ESCAPE_QUOTES)
