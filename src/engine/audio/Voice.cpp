/*
 * Drives one OpenAL source for whichever AudioSource it is lent to. Begin picks a kept buffer or a
 * stream by clip length and starts at the source's play time; Follow then updates position, gain
 * and pitch each frame and, for a stream, refills the queue. The kept buffers hang on the clips
 * and outlive voices, so a device number tells which of them still belong to the open device.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>

namespace {

constexpr float longestKeptClip = 15.0f;  // seconds
constexpr float streamBufferLength = 0.4f;

// A sound straight to one side still reaches the other ear.
constexpr float widestPan = 0.75f;

int deviceNumber = 0;

void Fill(ALuint aBuffer, const SoundFile& aFile, const std::vector<int16_t>& aSamples) {
    alBufferData(aBuffer, aFile.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, aSamples.data(),
                 static_cast<ALsizei>(aSamples.size() * sizeof(int16_t)), aFile.sampleRate);
}

struct KeptBuffer {
    explicit KeptBuffer(SoundFile&& aFile) {
        alGenBuffers(1, &name);
        Fill(name, aFile, aFile.Read(aFile.frames));
    }
    KeptBuffer(const KeptBuffer&) = delete;
    KeptBuffer& operator=(const KeptBuffer&) = delete;
    ~KeptBuffer() {
        // After a device change the same name may stand for another buffer, so an outdated one is
        // not deleted.
        if (device == deviceNumber) alDeleteBuffers(1, &name);
    }

    ALuint name = 0;
    int device = deviceNumber;
};

ALuint BufferOf(const AudioClip& aClip) {
    const auto* kept = static_cast<const KeptBuffer*>(aClip.outputData.get());
    // Loads the clip on first use and again after a device change; later calls reuse the buffer.
    if (!kept || kept->device != deviceNumber)
        aClip.outputData = std::make_shared<KeptBuffer>(SoundFile(aClip.file));
    return static_cast<const KeptBuffer*>(aClip.outputData.get())->name;
}

ALint Property(ALuint aSource, ALenum aProperty) {
    ALint value = 0;
    alGetSourcei(aSource, aProperty, &value);
    return value;
}

}  // namespace

Voice::Voice() {
    alGenSources(1, &name);
    alGenBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
    // Positions are relative to the listener, since Listen has already turned directions into its
    // frame.
    alSourcei(name, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(name, AL_ROLLOFF_FACTOR, 0.0f);  // the gain that it is given already has the fall-off
}

Voice::~Voice() {
    alDeleteSources(1, &name);
    alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

void Voice::ForgetBuffers() {
    ++deviceNumber;
}

bool Voice::Serves(const AudioWorld::Heard& aHeard) const {
    // The clip is compared too, because the field may be changed while the source plays.
    return source == aHeard.source && take == aHeard.take && clip == source->clip;
}

void Voice::Begin(const AudioWorld::Heard& aHeard) {
    source = aHeard.source;
    take = aHeard.take;
    clip = source->clip;
    if (clip->length > longestKeptClip) {
        stream = std::make_unique<SoundFile>(clip->file);
        stream->Seek(static_cast<int64_t>(static_cast<double>(source->PlayTime()) * clip->sampleRate));
        // Follow fills the queue and starts the source, so a stream needs no play call here.
        return Follow(aHeard);
    }
    alSourcei(name, AL_BUFFER, static_cast<ALint>(BufferOf(*clip)));
    alSourcef(name, AL_SEC_OFFSET, source->PlayTime());
    Follow(aHeard);
    alSourcePlay(name);
}

void Voice::Follow(const AudioWorld::Heard& aHeard) {
    // Two speakers cannot tell ahead from behind, so only the side counts and every sound is put in front.
    const float side = aHeard.direction.x * widestPan;
    // Keeps the position at distance 1: a sound fully to the right has x 0.75 and z about -0.66.
    alSource3f(name, AL_POSITION, side, 0.0f, -std::sqrt(1.0f - side * side));
    alSourcef(name, AL_GAIN, aHeard.gain);
    alSourcef(name, AL_PITCH, source->HeardPitch());
    // OpenAL would repeat the queued buffers rather than the file, so Feed loops a stream itself
    // by seeking.
    alSourcei(name, AL_LOOPING, source->loop && !stream);
    if (stream) Feed(source->loop);
}

void Voice::Feed(bool aLoop) {
    for (ALint done = Property(name, AL_BUFFERS_PROCESSED); done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(name, 1, &buffer);
    }
    // At 44100 Hz a buffer holds about 17640 frames, and the four together about 1.6 seconds.
    const auto frames = static_cast<int64_t>(streamBufferLength * static_cast<float>(stream->sampleRate));
    auto queued = static_cast<size_t>(Property(name, AL_BUFFERS_QUEUED));
    for (; queued < streamBuffers.size(); ++queued) {
        std::vector<int16_t> samples = stream->Read(frames);
        if (samples.empty() && aLoop) {
            stream->Seek(0);
            samples = stream->Read(frames);
        }
        if (samples.empty()) break;
        // Buffers leave the queue in the order they entered, so the next in rotation is a free
        // one.
        const ALuint buffer = streamBuffers[buffersFed++ % streamBuffers.size()];
        Fill(buffer, *stream, samples);
        alSourceQueueBuffers(name, 1, &buffer);
    }
    // Starts a new stream, and also one that stopped because its queue ran dry between frames.
    if (queued > 0 && Property(name, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(name);
}

void Voice::FadeOut() {
    if (take == 0) return End();
    take = 0;  // no playing source has this take
    alSourcef(name, AL_GAIN, 0.0f);
}

void Voice::End() {
    // OpenAL refuses to change the buffer of a playing source, so it is rewound first. Setting
    // buffer 0 then also empties a stream's queue.
    alSourceRewind(name);
    alSourcei(name, AL_BUFFER, 0);
    stream = nullptr;
    source = nullptr;
    clip = nullptr;
}
