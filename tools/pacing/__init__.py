"""The pacing report: many headless bot sessions of one settings file, read
from their events files and drawn as one offline HTML page."""
