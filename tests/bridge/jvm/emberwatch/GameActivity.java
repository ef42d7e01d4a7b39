package emberwatch;

import java.io.File;
import java.nio.file.Files;
import java.util.Arrays;
import java.util.Objects;

/**
 * Runs the game's library in a real virtual machine, as a host would. Arguments: the library, the asset folder and,
 * to draw as well, "--draw"; with that, it ends with the code 77 where it can have no GL surface.
 */
class GameActivity {
    static native int[] surfaceAttributes();
    static native boolean launch(String assetFolder, String dataFolder, int width, int height, String language);
    static native float frameInterval();
    static native void step(float seconds);
    static native void draw(int width, int height);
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

    static final int WIDTH = 1280;
    static final int HEIGHT = 720;
    static final String ENGLISH_SHARE = "A fun game: Emberwatch. ";
    static final String CHINESE_SHARE = "一个有趣的游戏《烬望英豪》. ";

    static boolean draws;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        draws = arguments.length > 2 && arguments[2].equals("--draw");
        expect(Arrays.toString(surfaceAttributes()), "[8, 8, 8, 8, 24, 8, 0]");
        if (draws) {
            String failure = Host.openSurface(WIDTH, HEIGHT, surfaceAttributes());
            if (failure != null) {
                System.out.println("Skipped, as the game cannot be drawn here: " + failure);
                System.exit(77);
            }
        }
        callNativesBeforeTheLaunch();
        File data = Files.createTempDirectory("emberwatch").toFile();
        try {
            expect(launch(arguments[1], data.getPath(), WIDTH, HEIGHT, "zh-CN"), true);
            expect(frameInterval(), 1 / 60f);
            expect(snapshot(), "Android-\u63B3,0,0,time,time,1,0,0,0,0,0,0,0,0,0,0");
            expect(d1113(5).startsWith(ENGLISH_SHARE), true);  // whatever the device speaks
            Host.followDeviceLanguage();
            expect(d1113(5).startsWith(CHINESE_SHARE), true);
            earnARewardOnAnotherThread();
            tapTheFirstOfTheOtherGames();
            switchToHalfTheFrameRateInABattle();
            setInForeground(false);
            quit();
            expect(frameInterval(), 0f);

            DeviceId.id = null;
            expect(launch(arguments[1], data.getPath(), WIDTH, HEIGHT, "en"), true);
            expect(frameInterval(), 1 / 30f);
            expect(snapshot(), ",0,0,time,time,2,0,1,1,0,0,0,0,1,0,0");
            Host.followDeviceLanguage();
            expect(d1113(5).startsWith(ENGLISH_SHARE), true);
        } finally {
            quit();
            if (draws) Host.closeSurface();
            for (File file : data.listFiles()) file.delete();
            data.delete();
        }
    }

    static void callNativesBeforeTheLaunch() {
        for (String adUnit : new String[] {d111(), d1112(), d11123()}) Objects.requireNonNull(adUnit);
        expect(d1113(5), ENGLISH_SHARE + d1113(1));
        expect(frameInterval(), 0f);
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
            touch(0, 0, 640, 220, WIDTH, HEIGHT);
            touch(2, 0, 640, 220, WIDTH, HEIGHT);
            Thread.sleep(2);
        }
        expect(GameTools.openedLink, 1);
    }

    /** A new player's way into the first battle: pixels from the upper left, and the seconds until the next tap. */
    static final float[][] INTO_THE_FIRST_BATTLE = {
        {640, 600, 3},   // CONTINUE, away from the other games
        {1098, 580, 3},  // PLAY, to the title
        {640, 520, 3},   // start
        {364, 574, 8},   // the left save card, and through the door to the world map
        {260, 58, 1},    // put the slot machine away
        {720, 368, 3},   // the prologue's flag
        {1114, 586, 5},  // into the story
    };
    static final float[][] FROM_THE_STORY_TO_THE_PAUSE_PANEL = {
        {138, 516, 3},   // the left arrow, to the shop
        {1088, 644, 6},  // its OK starts the battle
        {1180, 64, 1},   // pause
    };
    static final int FRAME_RATE_X = 730;
    static final int FRAME_RATE_Y = 280;

    static void switchToHalfTheFrameRateInABattle() {
        follow(INTO_THE_FIRST_BATTLE);
        for (int line = 0; line < 30; ++line) tapAndPlay(640, 360, 0.5f);
        follow(FROM_THE_STORY_TO_THE_PAUSE_PANEL);
        expect(frameInterval(), 1 / 60f);
        int[] fullRate = drawnFrameRateSwitch();

        tapAndPlay(FRAME_RATE_X, FRAME_RATE_Y, 0.5f);
        expect(frameInterval(), 1 / 30f, "the interval once switched, unless a tap on the way has missed");
        if (draws) {
            expect(Arrays.equals(drawnFrameRateSwitch(), fullRate), false);
            int exit = Host.pixels(750, 430, 1, 1)[0];  // the red of EXIT, so the frame is upright
            expect((exit >>> 24) > ((exit >>> 16) & 0xFF) + 60 && (exit >>> 24) > ((exit >>> 8) & 0xFF) + 60, true);
        }

        tapAndPlay(972, 229, 1);  // close the panel, which keeps the choice
        expect(frameInterval(), 1 / 30f);
    }

    /** The switch as drawn, if the test draws: not black. */
    static int[] drawnFrameRateSwitch() {
        if (!draws) return null;
        draw(WIDTH, HEIGHT);
        int[] pixels = Host.pixels(FRAME_RATE_X - 30, FRAME_RATE_Y - 30, 60, 60);
        expect(Arrays.stream(pixels).anyMatch(pixel -> (pixel >>> 8) != 0), true);
        return pixels;
    }

    static void follow(float[][] taps) {
        for (float[] tap : taps) tapAndPlay(tap[0], tap[1], tap[2]);
    }

    /** A tap as a finger makes it, and then frames as long as the game asks for, as a host runs them. */
    static void tapAndPlay(float x, float y, float seconds) {
        touch(0, 0, x, y, WIDTH, HEIGHT);
        touch(1, 0, x, y, WIDTH, HEIGHT);
        step(frameInterval());
        touch(2, 0, x, y, WIDTH, HEIGHT);
        for (float played = 0; played < seconds; played += frameInterval()) step(frameInterval());
    }

    static String snapshot() {
        return String.join(",", Analytics.snapshot).replaceAll("\\d{10}", "time");
    }

    static void expect(Object actual, Object expected) {
        expect(actual, expected, "");
    }

    static void expect(Object actual, Object expected, String what) {
        if (!Objects.equals(actual, expected)) {
            throw new AssertionError((what.isEmpty() ? "" : what + ": ") + actual + " is not " + expected);
        }
    }
}
