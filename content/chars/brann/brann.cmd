; Brann's commands, and the moves they start. x and y punch, a and b kick.

[Defaults]
command.buffer.time = 3

; Motions. Commands that share a name are alternatives.

[Command]
name = "furnace"
command = ~D, DF, F, D, DF, F, x
time = 36

[Command]
name = "furnace"
command = ~D, DF, F, D, DF, F, y
time = 36

[Command]
name = "ground fire"
command = ~D, DF, F, x
time = 18

[Command]
name = "ground fire"
command = ~D, DF, F, y
time = 18

[Command]
name = "bellows"
command = ~D, DB, B, x
time = 18

[Command]
name = "bellows"
command = ~D, DB, B, y
time = 18

[Command]
name = "ram"
command = ~D, DF, F, a
time = 18

[Command]
name = "ram"
command = ~D, DF, F, b
time = 18

; Taps and buttons.

[Command]
name = "dash"
command = F, F
time = 12

[Command]
name = "backdash"
command = B, B
time = 12

[Command]
name = "recovery"
command = x+y
time = 1

[Command]
name = "recovery"
command = a+b
time = 1

[Command]
name = "x"
command = x
time = 1

[Command]
name = "y"
command = y
time = 1

[Command]
name = "a"
command = a
time = 1

[Command]
name = "b"
command = b
time = 1

; Held directions, which the common states need too.

[Command]
name = "holdfwd"
command = /$F
time = 1

[Command]
name = "holdback"
command = /$B
time = 1

[Command]
name = "holdup"
command = /$U
time = 1

[Command]
name = "holddown"
command = /$D
time = 1

; Checked on every tick. The first move whose triggers hold is taken, so harder commands come first.
[Statedef -1]

[State -1, var(1) is set while a special move may start: when free, or out of an attack that connected]
type = VarSet
trigger1 = 1
var(1) = StateType != A && (Ctrl || (MoveContact && (StateNo = [200, 499])))

[State -1, Furnace]
type = ChangeState
trigger1 = Command = "furnace"
trigger1 = Var(1) && Power >= 1000
value = 3000

[State -1, Ground Fire]
type = ChangeState
trigger1 = Command = "ground fire"
trigger1 = Var(1) && NumHelper(1010) = 0
value = 1000

[State -1, Bellows]
type = ChangeState
trigger1 = Command = "bellows"
trigger1 = Var(1)
value = 1100

[State -1, Ram]
type = ChangeState
trigger1 = Command = "ram"
trigger1 = Var(1)
value = 1200

[State -1, dash]
type = ChangeState
trigger1 = Command = "dash"
trigger1 = StateType = S && Ctrl && StateNo != 100
value = 100

[State -1, hop back]
type = ChangeState
trigger1 = Command = "backdash"
trigger1 = StateType = S && Ctrl
value = 105

[State -1, throw]
type = ChangeState
trigger1 = Command = "y" && Command = "holdfwd"
trigger1 = StateType = S && Ctrl && StateNo != 100
trigger1 = P2BodyDist X < 8 && P2StateType != A && P2MoveType != H
value = 800

[State -1, gauntlet]
type = ChangeState
trigger1 = Command = "x"
trigger1 = StateType != A && Command != "holddown" && Ctrl
value = 200

[State -1, hammer blow]
type = ChangeState
triggerall = Command = "y"
triggerall = StateType != A && Command != "holddown"
trigger1 = Ctrl
trigger2 = MoveContact && StateNo = 200
value = 210

[State -1, shin stomp]
type = ChangeState
trigger1 = Command = "a"
trigger1 = StateType != A && Command != "holddown" && Ctrl
value = 230

[State -1, big boot]
type = ChangeState
triggerall = Command = "b"
triggerall = StateType != A && Command != "holddown"
trigger1 = Ctrl
trigger2 = MoveContact && StateNo = 230
value = 240

[State -1, low gauntlet]
type = ChangeState
trigger1 = Command = "x"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 400

[State -1, rising hammer]
type = ChangeState
trigger1 = Command = "y"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 410

[State -1, low boot]
type = ChangeState
trigger1 = Command = "a"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 430

[State -1, mowing hammer]
type = ChangeState
trigger1 = Command = "b"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 440

[State -1, air gauntlet]
type = ChangeState
trigger1 = Command = "x"
trigger1 = StateType = A && Ctrl
value = 600

[State -1, falling hammer]
type = ChangeState
trigger1 = Command = "y"
trigger1 = StateType = A && Ctrl
value = 610

[State -1, air boot]
type = ChangeState
trigger1 = Command = "a"
trigger1 = StateType = A && Ctrl
value = 630

[State -1, dropkick]
type = ChangeState
trigger1 = Command = "b"
trigger1 = StateType = A && Ctrl
value = 640
