package emberwatch;

import java.io.File;
import java.nio.file.Files;
import java.util.Objects;

/** Runs the game's library in a real virtual machine. Arguments: the library and the asset folder. */
class GameActivity {
    static native boolean launch(String assetFolder, String dataFolder, int width, int height);
    static native void step(float seconds);
    static native void touch(int phase, int finger, float x, float y, int width, int height);
    static native void setInForeground(boolean isInForeground);
    static native void quit();

    static native String d111();
    static native String d1112();
    static native String d11123();
    static native String d1113(int index);
    static native void cccvv(boolean isReady);
    static native void rrrss();
    static native void rrrss1();
    static native void gig111(int type);
    static native void xxxaaaxx(int ignored);
    static native void uuu1112();
    static native void uuu1113();
    static native void uuu1114();

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        callNativesBeforeTheLaunch();
        File data = Files.createTempDirectory("emberwatch").toFile();
        try {
            expect(launch(arguments[1], data.getPath(), 1280, 720), true);
            expect(snapshot(), "Android-\u63B3,0,0,time,time,1,0,0,0,0,0,0,0,0,0,0");
            earnARewardOnAnotherThread();
            tapTheFirstOfTheOtherGames();
            setInForeground(false);
            quit();

            DeviceId.id = null;
            expect(launch(arguments[1], data.getPath(), 1280, 720), true);
            expect(snapshot(), ",0,0,time,time,2,0,1,1,0,0,0,0,1,0,0");
        } finally {
            quit();
            for (File file : data.listFiles()) file.delete();
            data.delete();
        }
    }

    static void callNativesBeforeTheLaunch() {
        for (String adUnit : new String[] {d111(), d1112(), d11123()}) Objects.requireNonNull(adUnit);
        expect(d1113(5), "A fun game: Emberwatch. " + d1113(1));
        cccvv(true);
        rrrss();
        uuu1112();
        uuu1113();
        uuu1114();
    }

    static void earnARewardOnAnotherThread() throws InterruptedException {
        Thread video = new Thread(() -> {
            xxxaaaxx(0);
            rrrss1();
            gig111(3);
        });
        video.start();
        video.join();
        expect(Analytics.rewardThread, null);
        step(0);
        expect(Analytics.rewardThread, Thread.currentThread());
    }

    /** Its icon is there once the loading is over, for which real threads need real time. */
    static void tapTheFirstOfTheOtherGames() throws InterruptedException {
        for (int frame = 0; frame < 60_000 && GameTools.openedLink < 0; ++frame) {
            step(1 / 30f);
            touch(0, 0, 640, 220, 1280, 720);
            touch(2, 0, 640, 220, 1280, 720);
            Thread.sleep(2);
        }
        expect(GameTools.openedLink, 1);
    }

    static String snapshot() {
        return String.join(",", Analytics.snapshot).replaceAll("\\d{10}", "time");
    }

    static void expect(Object actual, Object expected) {
        if (!Objects.equals(actual, expected)) throw new AssertionError(actual + " is not " + expected);
    }
}
