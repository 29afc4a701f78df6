; Cinder's commands, and the moves they start. x and y punch, a and b kick.

[Defaults]
command.buffer.time = 3

; Motions. Commands that share a name are alternatives.

[Command]
name = "eruption"
command = ~D, DF, F, D, DF, F, x
time = 36

[Command]
name = "eruption"
command = ~D, DF, F, D, DF, F, y
time = 36

[Command]
name = "slag toss"
command = ~D, DF, F, x
time = 18

[Command]
name = "slag toss"
command = ~D, DF, F, y
time = 18

[Command]
name = "boulder"
command = ~32$B, $F, a
time = 14

[Command]
name = "boulder"
command = ~32$B, $F, b
time = 14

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

[State -1, Eruption]
type = ChangeState
trigger1 = Command = "eruption"
trigger1 = Var(1) && Power >= 1000
value = 3000

[State -1, Slag Toss]
type = ChangeState
trigger1 = Command = "slag toss"
trigger1 = Var(1) && NumProj = 0
value = 1000

[State -1, Boulder]
type = ChangeState
trigger1 = Command = "boulder"
trigger1 = Var(1)
value = 1100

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

[State -1, stone fist]
type = ChangeState
trigger1 = Command = "x" || Command = "a"
trigger1 = StateType != A && Command != "holddown" && Ctrl
value = 200

[State -1, rockfall]
type = ChangeState
trigger1 = Command = "y" || Command = "b"
trigger1 = StateType != A && Command != "holddown" && Ctrl
value = 210

[State -1, low stone fist]
type = ChangeState
trigger1 = Command = "x" || Command = "a"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 400

[State -1, plough]
type = ChangeState
trigger1 = Command = "y" || Command = "b"
trigger1 = StateType != A && Command = "holddown" && Ctrl
value = 410

[State -1, landslide]
type = ChangeState
trigger1 = Command = "x" || Command = "y" || Command = "a" || Command = "b"
trigger1 = StateType = A && Ctrl
value = 600
