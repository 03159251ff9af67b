package zz.velbrook.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/** The stand-in for the player's Facebook login. It lasts from run to run, as a real one does. */
public final class FacebookLogin {
    public static final String USER_ID = "100000000000001";

    private final Path marker;
    private boolean loggedIn;

    FacebookLogin(Path serviceFolder) {
        marker = serviceFolder.resolve("facebook.login");
        loggedIn = Files.exists(marker);
    }

    public boolean isLoggedIn() {
        return loggedIn;
    }

    /** It opens nothing: the local player service only wants one to be there. */
    public String accessToken() {
        return loggedIn ? "stand-in-token" : "";
    }

    /** Whether these are the credentials of the user who is logged in, as a service would check them. */
    public boolean vouchesFor(String userId, String token) {
        return loggedIn && USER_ID.equals(userId) && accessToken().equals(token);
    }

    public void setLoggedIn(boolean loggedIn) {
        this.loggedIn = loggedIn;
        try {
            if (loggedIn) Disk.write(marker, "");
            else Files.deleteIfExists(marker);
        } catch (IOException e) {
            System.err.println("The login state holds for this run only: " + Disk.describe(e));
        }
    }
}
