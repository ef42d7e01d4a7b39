# Settings that whoever builds the game may want to change.
set(EMBERWATCH_ASSET_KEY "482061" CACHE STRING "Key of the encrypted pictures, for the baker and the game alike")
set(EMBERWATCH_BAKE_CACHE "$ENV{EMBERWATCH_BAKE_CACHE}" CACHE PATH
    "Optional folder in which checkouts share what they have baked")
