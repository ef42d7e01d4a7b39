package emberwatch;

/** What an Android host does for the game and plain Java cannot; in the test's library, beside the game's exports. */
class Host {
    /** Makes an off-screen surface current on this thread; null, or else why there can be none. */
    static native String openSurface(int width, int height, int[] attributes);
    /** Red, green, blue and alpha from the highest byte down, row by row from the top. */
    static native int[] pixels(int x, int top, int width, int height);
    static native void closeSurface();
    /** Sets the interface language from the device's, as the launch does when no language is stored. */
    static native void followDeviceLanguage();
}
