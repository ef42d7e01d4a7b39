package emberwatch;

class GameTools {
    static int openedLink = -1;

    static void openDownloadLink(int index) {
        openedLink = index;
    }
}
