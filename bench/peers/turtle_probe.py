"""The peer side of the turtle rows: Python's turtle module at its fastest
(figure hidden, tracer(0), speed 0) doing what ours_probe does, on an 800 x 600
screen. Needs a display (compare.sh runs it under Xvfb) and tkinter.

Prints one JSON object: processor seconds per operation of each row (as the
benchmarks' CPU time, so that other work on the machine counts for neither
side). Items the canvas gathers are cleared between timed batches, outside
the timing.
"""
import json
import sys
import time
import turtle

SECONDS = float(sys.argv[1]) if len(sys.argv) > 1 else 1.0
BATCH = 200


def timed(prepare, operation):
    total, count = 0.0, 0
    while total < SECONDS:
        prepare()
        start = time.process_time()
        for _ in range(BATCH):
            operation()
        total += time.process_time() - start
        count += BATCH
    return total / count


def main():
    screen = turtle.Screen()
    screen.setup(800, 600)
    screen.tracer(0)
    t = turtle.Turtle()
    t.hideturtle()
    t.speed(0)

    def step():
        t.forward(5)
        t.left(90)

    def fresh_page(pen_down):
        def prepare():
            t.clear()
            t.pendown() if pen_down else t.penup()
        return prepare

    def text():
        t.goto(-300, 0)
        t.write("abcdefghij")

    rows = {
        "step": timed(fresh_page(True), step),
        "text": timed(fresh_page(False), text),
    }
    print(json.dumps(rows))
    screen.bye()


main()
