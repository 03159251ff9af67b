package zz.velbrook.host;

/** Every text that the host itself shows, in English, Korean and Japanese. */
public enum Word {
    OK("OK", "확인", "OK"),
    CANCEL("Cancel", "취소", "キャンセル"),
    CLOSE("Close", "닫기", "閉じる"),
    STAND_IN("This is a local stand-in. It charges nothing and sends nothing.",
            "이 화면은 로컬 대체 기능입니다. 요금이 청구되지 않으며 아무것도 전송되지 않습니다.",
            "これはローカルの代替機能です。\n料金はかからず、\n何も送信されません。"),

    SAVE_FAILED_TITLE("Could not save", "저장 실패", "セーブできません"),
    SAVE_FAILED("Your progress could not be saved; the last save is kept. Is the disk full?\n\n%s",
            "진행 상황을 저장하지 못했습니다. 마지막 저장은 그대로 남아 있습니다. 디스크 공간을 확인해 주세요.\n\n%s",
            "進行状況をセーブできませんでした。前回のセーブは残っています。ディスクの空きを確認してください。\n\n%s"),
    WEB_PAGE_TITLE("Web page", "웹 페이지", "ウェブページ"),
    NO_BROWSER("No browser could be opened. The page is at\n%s",
            "브라우저를 열 수 없습니다. 페이지 주소:\n%s", "ブラウザを開けませんでした。ページのアドレス:\n%s"),

    STORE_TITLE("Store", "상점", "ストア"),
    PURCHASE("Buy %s (%s)?", "%s (%s)\n구매할까요?", "%s（%s）を\n購入しますか？"),
    BUY("Buy", "구매", "購入"),

    FACEBOOK_TITLE("Facebook", "Facebook", "Facebook"),
    LOGIN("Link this game to an account kept on this computer?",
            "이 컴퓨터에 보관되는 계정과 게임을 연동할까요?", "このコンピューターに保存されるアカウントと連携しますか？"),
    LOG_IN("Log in", "로그인", "ログイン"),
    LOGIN_CANCELLED("The login was cancelled.", "로그인이 취소되었습니다.", "ログインをキャンセルしました。"),
    SHARE("Share this post?", "이 게시물을 공유할까요?", "この投稿をシェアしますか？"),
    PLAYER_NAME("Local Player", "로컬 플레이어", "ローカルプレイヤー"),

    ELIGIBILITY_TITLE("Chat", "채팅", "チャット"),
    ELIGIBILITY("Are you old enough to chat with other players?",
            "다른 플레이어와 채팅할 수 있는 나이인가요?", "ほかのプレイヤーとチャットできる年齢ですか？"),
    YES("Yes", "예", "はい"),

    COUPON_TITLE("Coupon", "쿠폰", "クーポン"),
    COUPON("Type the code of your coupon.", "쿠폰 코드를 입력하세요.", "クーポンコードを入力してください。"),
    REDEEM("Redeem", "사용", "使う"),
    COUPON_UNKNOWN("There is no coupon with that code.", "해당 코드의 쿠폰이 없습니다.", "そのコードのクーポンはありません。"),

    BOARD("Nobody has written about this monster yet.",
            "아직 이 몬스터에 대한 글이 없습니다.", "このモンスターについての書き込みはまだありません。"),

    AD_TITLE("Ad", "광고", "広告"),
    REWARDED_AD("Take the reward for this ad?", "광고 보상을 받을까요?", "広告の報酬を受け取りますか？"),

    GAME_SERVICE_TITLE("Game service", "게임 서비스", "ゲームサービス"),
    GAME_SERVICE("Best score: %s\nMonsters collected: %s",
            "최고 점수: %s\n수집한 몬스터: %s", "ベストスコア: %s\n集めたモンスター: %s");

    final String en, ko, ja;

    Word(String en, String ko, String ja) {
        this.en = en;
        this.ko = ko;
        this.ja = ja;
    }
}
