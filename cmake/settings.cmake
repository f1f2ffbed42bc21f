# The game owner's account values and addresses: settings of the build, compiled into Config.
set(PELLO_SERVER_ADDRESS "http://127.0.0.1:8089/cdn/html5-common/" CACHE STRING
    "Content-server base address; must end in /cdn/html5-common/")
set(PELLO_LEADERBOARD_ADDRESS "" CACHE STRING
    "Leaderboard service's base address, ending in /; empty for the local leaderboard only")
set(PELLO_SHARE_URL "http://pello.example/download" CACHE STRING "Link placed in share messages")
set(PELLO_PRIVACY_URL "http://pello.example/privacy" CACHE STRING "Privacy-policy page")
set(PELLO_LEADERBOARD_ID "CgkIpelloLBrank001" CACHE STRING "Leaderboard identifier (18 characters)")
set(PELLO_GAME_SERVICES_APP_ID "000000000000" CACHE STRING "Game-services application number")
set(PELLO_SOCIAL_APP_ID "1000000000000001" CACHE STRING "Facebook application id passed to the share plugin (16 digits)")
set(PELLO_AD_APP_ID "house-app-pello" CACHE STRING "Ad network application id")
set(PELLO_AD_INTERSTITIAL_ID "house-interstitial-pello" CACHE STRING "Interstitial ad unit id")
set(PELLO_AD_REWARDED_ID "house-rewarded-pello" CACHE STRING "Rewarded-video ad unit id")
set(PELLO_APPLICATION_ID "com.studio.pello" CACHE STRING "The application's own identifier")
set(PELLO_ENCRYPT_KEY "p3ll0carpet2026k" CACHE STRING "Passphrase of the encrypted settings store (16 characters)")

string(LENGTH "${PELLO_ENCRYPT_KEY}" _key_length)
if(NOT _key_length EQUAL 16)
  message(FATAL_ERROR "PELLO_ENCRYPT_KEY must be 16 characters")
endif()
if(NOT PELLO_SOCIAL_APP_ID MATCHES "^[0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9][0-9]$")
  message(FATAL_ERROR "PELLO_SOCIAL_APP_ID must be 16 decimal digits")
endif()
if(NOT PELLO_SERVER_ADDRESS MATCHES "/cdn/html5-common/$")
  message(FATAL_ERROR "PELLO_SERVER_ADDRESS must end in /cdn/html5-common/")
endif()

if(NOT PELLO_LEADERBOARD_ADDRESS STREQUAL "" AND NOT PELLO_LEADERBOARD_ADDRESS MATCHES "^https?://.+/$")
  message(FATAL_ERROR "PELLO_LEADERBOARD_ADDRESS must be an http or https address ending in /")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/build_settings.h @ONLY)
add_library(pello_settings INTERFACE)
target_include_directories(pello_settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
