#!/usr/bin/env python3
"""Reads an iCalendar file with Python's icalendar (a parser independent of libical) and
prints its events as JSON, with the next instances of each RRULE as dateutil expands
them, so that the test can check what another program would see."""
import datetime
import json
import sys

import icalendar
from dateutil import rrule


def iso(value):
    return value.isoformat()


def instances(event, count=3):
    if 'RRULE' not in event:
        return []
    start = event['DTSTART'].dt
    if not isinstance(start, datetime.datetime):
        start = datetime.datetime.combine(start, datetime.time())
    rule = rrule.rrulestr(event['RRULE'].to_ical().decode(), dtstart=start)
    return [d.date().isoformat() for d in rule[:count]]


def main(path):
    with open(path, 'rb') as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    events = []
    for event in calendar.walk('VEVENT'):
        categories = event.get('CATEGORIES')
        events.append({
            'uid': str(event['UID']),
            'start': iso(event['DTSTART'].dt),
            'summary': str(event.get('SUMMARY', '')),
            'description': str(event.get('DESCRIPTION', '')),
            'categories': [str(c) for c in categories.cats] if categories else [],
            'next': instances(event),
        })
    json.dump({
        'name': str(calendar.get('X-WR-CALNAME', '')),
        'zones': [str(z['TZID']) for z in calendar.walk('VTIMEZONE')],
        'events': events,
    }, sys.stdout, ensure_ascii=False)


if __name__ == '__main__':
    main(sys.argv[1])
