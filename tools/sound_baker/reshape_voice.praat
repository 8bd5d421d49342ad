# Turns a synthesiser's speaker into a character; voices.yaml explains the numbers.
form Reshape voice
    sentence Source
    sentence Target
    positive Formants 1
    real Pitch 200
    positive Melody 1
    positive Stretch 1
endform

# Unvoiced sounds are stretched at random; a fixed seed makes the result repeatable.
random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: source$
Resample: 32000, 50
Change gender: 65, 400, formants, pitch, melody, stretch
Scale peak: 0.9
Save as WAV file: target$
