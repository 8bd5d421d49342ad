# Sets a piece of a sentence on the sentence's pitch line: its middle on the voice's, and its own rises and falls
# made smaller, so that no piece ends as if the sentence were over.
form Pitch line
    sentence Source
    sentence Target
    positive Middle 200
    positive Keep 0.5
endform

sound = Read from file: source$
pitch = To Pitch: 0, 75, 600
own = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
manipulation = To Manipulation: 0.01, 75, 600
tier = Extract pitch tier
Formula: "middle * (self / own) ^ keep"
selectObject: manipulation, tier
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: target$
