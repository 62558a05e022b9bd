#pragma once
// Script commands that look into the world of a run, for headless checks:
//   world autopilot on|off   steer the hero (through the tilt input) toward the next item
//                            that relaunches him, as a player who steers well would
//   world log FILE           from now on, once a second, a line into FILE in the data folder:
//                            time, level, climb, active segments as level:index@y; and,
//                            every frame, a check of the active segments (none twice, at
//                            most four, each new one stacked within its gap range)
//   world log stop           closes the log
//   expect world sound       no fault was seen by the checks since "world log FILE"
//   expect level N           the level being played
//   expect levelup L C T     the log saw the level rise to L at a climb of C points, give or take T
//   expect climb N           the run has scrolled the world by at least N points
class WorldScriptCommands {
public:
    static void registerAll();
};
