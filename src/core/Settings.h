// What is chosen when the game is built, in cmake/Settings.cmake. A link or an address that nobody set is empty.
#pragma once

#include <array>
#include <string>

struct ServerSettings {
    std::string address;  ///< up to and including the slash before a page's name
    std::string user;
    std::string password;
    int timeOffset = 0;  ///< what the server adds to each digit of its time
};

struct Settings {
    std::array<std::string, 3> adUnits;
    std::array<std::string, 4> storePages;  ///< the second is this game's
    std::string followPage;
    std::string downloadPage;
    std::string groupNumber;  ///< of the players' chat group
    ServerSettings server;
    std::string cipherKey;        ///< of an `AesEncryptor` that is given none
    std::string sharedCipherKey;  ///< of the shared one
    std::string assetKey;
};

const Settings& settings();
