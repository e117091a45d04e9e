# Third-party libraries from Debian packages (scripts/packages.txt), each
# exposed as an imported target dep::<name> with SYSTEM includes so their
# headers never trip our warnings.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(simdjson REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)

function(orv_pkg name module)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${module})
  add_library(dep::${name} INTERFACE IMPORTED GLOBAL)
  target_link_libraries(dep::${name} INTERFACE PkgConfig::${name})
endfunction()

orv_pkg(bullet bullet)
orv_pkg(enet libenet)
orv_pkg(pcre2 libpcre2-8)
orv_pkg(icu icu-uc)
orv_pkg(sodium libsodium)
orv_pkg(httplib cpp-httplib)
orv_pkg(stb stb)
orv_pkg(png libpng)
orv_pkg(jpeg libjpeg)

add_library(dep::glm INTERFACE IMPORTED GLOBAL)
target_link_libraries(dep::glm INTERFACE glm::glm)
target_compile_definitions(dep::glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

add_library(dep::recast INTERFACE IMPORTED GLOBAL)
target_include_directories(dep::recast SYSTEM INTERFACE /usr/include/recastnavigation)
target_link_libraries(dep::recast INTERFACE Recast Detour DetourCrowd)
