# A model of what HiveOS's agent does to a miner's stats before it sends them (its sanitizer, as
# read in HiveOS's public scripts; this is the project's own code, for hiveos-stand-in.sh). The
# sanitizer takes each element of an array as text and compares it with the limits in a
# calculator that reads a word as a variable worth 0: a figure in range is kept as it was written
# (so null stays null, and 0 stays 0), one out of range becomes the fallback, a quoted figure
# loses its quotes, and any other text leaves a bare word in the record, which then is no JSON
# and is lost. It looks at the rates first and stops at a record without them.

def figure_text: if type == "string" then . else tojson end;

# A temperature or fan duty: kept, the fallback out of range, an error for what breaks the record.
def reading($low; $high; $fallback_low; $fallback_high):
    figure_text as $text
    | if $text == "null" then null
      elif ($text | test("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$")) then
          ($text | tonumber) | if . < $low then $fallback_low elif . > $high then $fallback_high else . end
      else error("the sanitizer leaves \($text) as a bare word: the record is no JSON and is lost")
      end;

# A rate: above 0.001 rounded to 4 places below 10,000 and to a whole number above, else to 8
# places; what is not a figure counts as 0; out of 0 to 999,999,999 kH/s it becomes 0.
def rate($multiplier):
    (figure_text | tonumber? // 0) as $v
    | (if $v > 0.001 then (if $v < 10000 then ($v * 10000 | round) / 10000 else ($v | round) end)
       else ($v * 1e8 | round) / 1e8 end) as $r
    | if $r * $multiplier < 0 or $r * $multiplier > 999999999 then 0 else $r end;

def multiplier: {"hs": 0.001, "mhs": 1000, "ghs": 1000000}[. // "khs"] // 1;

# The total rate the agent sends beside the record (khs, in kH/s).
def total_rate: rate(1);

def sanitize:
    if type != "object" or ((.hs // []) | length) == 0 then .
    else
        (.hs_units | multiplier) as $m
        | .hs |= map(rate($m))
        | if ((.temp // []) | length) > 0 then .temp |= map(reading(-100; 200; 0; 0)) else . end
        | if ((.fan // []) | length) > 0 then .fan |= map(reading(0; 100; 0; 100)) else . end
        | if ((.ar // []) | length) > 3 then .ar[3] |= figure_text else . end
    end;
