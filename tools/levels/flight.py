"""How high each relaunch throws the hero, read from the game's own flight configuration
(Resources/conf/actionConf.plist), so the level tools follow the hero's numbers.

A jump is the parabola 4*h*t*(1-t) + d*t over its time T (t from 0 to 1): it starts at the
speed (4h + d) / T and slows by 8h / T^2, so it tops out (4h + d)^2 / (16h) above its start.
"""
import plistlib

# Which flight phase each relaunching item starts (the hero's collision reactions).
ACTION_OF = {
    "Coin": "actionCoinJump", "YueLaoNode": "actionCoinJump", "CaiShenNode": "actionCoinJump",
    "FuXingNode": "actionCoinJump", "Umbrella": "actionCoinJump", "GarbageFoodNode": "actionCoinJump",
    "RedBombNode": "actionCoinJump", "ObstacleDocuments": "actionCoinJump", "MaleBoss": "actionCoinJump",
    "FemaleBoss": "actionCoinJump",
    "ObstacleDesk": "obstacleDeskJump", "ObstacleScreen": "obstacleDeskJump",
    "ObstacleKeyboard": "obstacleKeyboardJump", "ObstacleSpringbed": "obstacleSpringbedJump",
    "SilverVoltra": "actionSilverVoltraBoost", "VoltraLogoNode": "actionLogoBoost", "GoldVoltra": "actionVoltraBloom",
}
# Seconds each flight phase is lengthened by before the run (the driver's ability and the
# balloon bonus the hero gives himself), which stretch a boost's distance at its own speed.
BOOST_BONUS = {"actionVoltraBloom": 2.0, "actionInitBoost": 0.5}


class Flight:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.conf = plistlib.load(f)

    def value(self, action, key):
        return float(str(self.conf.get(action, {}).get(key, "0")).rstrip("f"))

    def jump(self, action):
        """(start speed, slowing, apex height) of a jump phase."""
        t, h, d = self.value(action, "totalTime"), self.value(action, "jumpHeight"), self.value(action, "totalDist")
        if t <= 0 or h <= 0:
            return 0.0, 0.0, 0.0
        v0, g = (4 * h + d) / t, 8 * h / (t * t)
        return v0, g, v0 * v0 / (2 * g)

    def boost(self, action):
        """Points climbed by a straight boost, with the bonus time it gets before the run."""
        if action == "actionVoltraBloom":
            k, s = self.value(action, "keepBloomTime"), self.value(action, "totalDistance")
            return s / k * (k + BOOST_BONUS[action]) if k > 0 else 0.0
        t, s = self.value(action, "totalTime"), self.value(action, "totalDistance")
        bonus = BOOST_BONUS.get(action, 0.0)
        return s / t * (t + bonus) if t > 0 else 0.0

    def reach(self, cls):
        """How far above an item of class cls the hero gets at most (0: it does not relaunch)."""
        action = ACTION_OF.get(cls)
        if action is None:
            return 0.0
        if action.startswith("obstacle") or action in ("actionCoinJump", "actionDocumentsJump"):
            return self.jump(action)[2]
        # A boost climbs straight, then the coin jump that follows it tops out above that.
        return self.boost(action) + self.jump("actionCoinJump")[2]
