# A run from the home screen: the hero waits 3 s, launches, rises, passes the apex, falls
# and drops out (the items are cleared once the launch is over: nothing relaunches him). His climb is recorded every frame into run_flight_height.txt in the data
# folder (plot it with tools/run/plot_flight.sh), with screenshots of each phase.
frames 1
wait 3
expect scene HomeScene
press onStartPressed
frames 2
expect scene GameScene
expect tag 1
record height run_flight_height.txt
expect state 1
wait 1.5
screenshot flight_1_waiting
wait 1.6
expect state 2
wait 0.5
screenshot flight_2_launch
wait 2.0
expect state 3
item clear
screenshot flight_3_rising
wait 1.2
expect state 4
screenshot flight_4_falling
wait 1.4
expect state 10
wait 0.6
screenshot flight_5_dropout
record stop
