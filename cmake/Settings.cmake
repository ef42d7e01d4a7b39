# Settings that whoever builds the game may want to change.
set(EMBERWATCH_ASSET_KEY "482061" CACHE STRING "Key of the encrypted pictures, for the baker and the game alike")
set(EMBERWATCH_BAKE_CACHE "$ENV{EMBERWATCH_BAKE_CACHE}" CACHE PATH
    "Optional folder in which checkouts share what they have baked")

# Links. One that is left empty opens nothing.
set(EMBERWATCH_STORE_PAGE "" CACHE STRING "This game's store page")
foreach(number 1 2 3)
    set(EMBERWATCH_OTHER_STORE_PAGE_${number} "" CACHE STRING "Store page of another game of the maker")
    set(EMBERWATCH_AD_UNIT_${number} "" CACHE STRING "Ad-unit identifier for the Java side")
endforeach()
set(EMBERWATCH_FOLLOW_PAGE "" CACHE STRING "The maker's follow page, ending in followMe.html")
set(EMBERWATCH_DOWNLOAD_PAGE "" CACHE STRING "The maker's download page, ending in downLoad.html")
set(EMBERWATCH_GROUP_NUMBER "000000000" CACHE STRING "Number of the players' chat group")

# The leaderboard server. With no address, no request is sent.
set(EMBERWATCH_SERVER "" CACHE STRING "Address of the server, ending in a slash")
set(EMBERWATCH_SERVER_USER "" CACHE STRING "User name for the server")
set(EMBERWATCH_SERVER_PASSWORD "" CACHE STRING "Password for the server")
set(EMBERWATCH_SERVER_TIME_OFFSET 48 CACHE STRING "What the server adds to each digit of its time")

# Of each key the first 16 characters count.
set(EMBERWATCH_CIPHER_KEY "EmberwatchCipher1" CACHE STRING "Key of a text encryptor that is given none")
set(EMBERWATCH_SHARED_CIPHER_KEY "EmberwatchShared2" CACHE STRING "Key of the shared text encryptor")
