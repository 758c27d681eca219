# The product's build settings, which the game reads through URLConfig.

# A page is a web address, or the path of a page that ships with the game under assets/.
set(ZELMORA_AGREEMENT_URL "pages/agreement.html" CACHE STRING "The user-agreement page")
set(ZELMORA_PRIVACY_URL "pages/privacy.html" CACHE STRING "The privacy-policy page")
set(ZELMORA_SHARE_URL "https://example.com/zelmora/share" CACHE STRING "The page that a share leads to")
set(ZELMORA_TAPTAP_CLIENT_ID "" CACHE STRING "The game's identifier for the anti-addiction kit")
set(ZELMORA_GAME_NAME "Zelmora" CACHE STRING "The game's name")
set(ZELMORA_ACCESS_CODE "140725" CACHE STRING "The six digits that open the tuning panel")
set(ZELMORA_FLAVOUR 50 CACHE STRING "The build flavour, from 0 to 68")
set(ZELMORA_COLOR_ID 0 CACHE STRING "The number of the colour scheme")
option(ZELMORA_REAL_NAME "Run the real-name step before the login" OFF)
option(ZELMORA_DEBUG "Turn the game's log on" OFF)
option(ZELMORA_SHARE "Offer sharing" ON)
option(ZELMORA_APP_DOWNLOADS "Show the app-download list beside red packets" OFF)
