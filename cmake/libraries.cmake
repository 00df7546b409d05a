# Every library is a Debian package; scripts/packages.txt lists them.
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)

# By name: the feature macros in SDL's own flags would clash with the precompiled headers.
# SDL_mixer is not among them: only its header is used, and the speaker opens it after start.
set(SDL_LIBRARIES SDL2 SDL2_ttf SDL2_image)
