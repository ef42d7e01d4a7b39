package emberwatch;

class DeviceId {
    /** In UTF-8 this is the bytes C2 B0, which GB2312 reads as U+63B3. */
    static String id = "\u00B0";

    static String xxxxxxxux1() {
        if (id == null) throw new SecurityException("no permission");
        return id;
    }
}
