package zz.velbrook;

import zz.velbrook.host.Host;
import zz.velbrook.host.HostLog;
import zz.velbrook.host.Word;

/** The board page about a monster. */
public final class NxGameBoard {
    private static int dialog;

    public static void showBoardPage(String board, String itemId, String title, String pictureUrl,
            boolean flag, String userName, String userLevel, String userPictureUrl) {
        HostLog.call(board, itemId, title, pictureUrl, flag, userName, userLevel, userPictureUrl);
        Host host = Host.get();
        dialog = host.dialogs.standIn(title, host.words.get(Word.BOARD), null,
                (button, text) -> onNxGameBoardViewClose(), Word.CLOSE);
    }

    public static void hideBoardPage() {
        HostLog.call();
        if (Host.get().dialogs.close(dialog)) Host.answer(NxGameBoard::onNxGameBoardViewClose);
    }

    private static native void onNxGameBoardViewClose();
}
