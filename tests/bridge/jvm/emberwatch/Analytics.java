package emberwatch;

/** It has no traceRewardStart, and its traceRewardFini throws: the game has to shrug both off. */
class Analytics {
    static String[] snapshot;
    static Thread rewardThread;

    static void traceUUID(String a, String b, String c, String d, String e, String f, String g, String h,
                          String i, String j, String k, String l, String m, String n, String o, String p) {
        snapshot = new String[] {a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p};
    }

    static void traceRewardFini() {
        rewardThread = Thread.currentThread();
        throw new IllegalStateException("the analytics service is down");
    }
}
