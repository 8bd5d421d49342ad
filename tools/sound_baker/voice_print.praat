# Prints the middle of a voice's pitch in hertz and how clear it is: its mean harmonics-to-noise ratio in decibels.
form Voice print
    sentence Source
endform

sound = Read from file: source$
pitch = To Pitch: 0, 75, 600
middle = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
harmonicity = To Harmonicity (cc): 0.01, 75, 0.1, 1
clarity = Get mean: 0, 0
writeInfoLine: fixed$ (middle, 0), " ", fixed$ (clarity, 1)
