#pragma once

/// Reserved for the device's notifications, of which the game sends none.
class MsgNotificAndr {
public:
    static MsgNotificAndr* getInstance() {
        static MsgNotificAndr instance;
        return &instance;
    }
};
